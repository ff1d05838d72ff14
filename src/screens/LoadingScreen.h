#pragma once

#include "core/navigation/LoadableScreen.h"
#include "core/navigation/Screens.h"

namespace wickerlore {

class EnhancedProgressBar;

/// Covers a long load with the book, the logo and a bar that shows the loading messages in turn.
class LoadingScreen final : public LoadableScreen, public ProgressScreen {
public:
    void Load(const std::optional<ScreenSettings>& settings) override;
    void UpdateProgressBar(double percent) override;

private:
    void AddLogoAndBar();
    void StartMessages(const std::vector<std::string>& messages);
    void ShowNextMessage();

    std::shared_ptr<EnhancedProgressBar> _progressBar;
    std::vector<std::string> _messages;
    std::size_t _nextMessage = 0;
};

} // namespace wickerlore
