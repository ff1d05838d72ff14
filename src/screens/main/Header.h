#pragma once

#include "controls/layout/LayoutGroup.h"

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace wickerlore {

class EnhancedProgressBar;

/// The logo, and beside it the next chapter's reward over the chapter bar. It shows the save record.
class Header final : public controls::LayoutGroup {
public:
    Header();

    /// Builds the bar in the current theme, in place of any earlier one.
    void AddChapterProgressBar();

    /// Shows the current chapter and its experience.
    void UpdateChapterProgressBar();

    void UpdateNextChapterReward();

private:
    void AddNextRewardLine();
    void ShowNextReward(std::string_view icon, std::string text);

    std::shared_ptr<controls::LayoutGroup> _chapterLayout;
    std::shared_ptr<engine::TextField> _nextRewardLabel;
    std::shared_ptr<engine::Image> _nextRewardIcon;
    std::shared_ptr<engine::TextField> _nextRewardText;
    std::shared_ptr<EnhancedProgressBar> _chapterProgressBar;
    /// The chapter that the bar's caption names.
    double _captionedChapter = 0;
};

} // namespace wickerlore
