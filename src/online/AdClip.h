#pragma once

#include "engine/display/Sprite.h"

#include <functional>
#include <vector>

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace wickerlore {

/// A full-screen commercial for More, in which a basket is offered everything and wants it all. Its picture
/// depends on nothing but the time that it is told, because no scheduler runs while it shows.
class AdClip final : public engine::Sprite {
public:
    AdClip(double lengthSeconds, std::function<void()> onCloseTapped);

    void Seek(double seconds);

private:
    void AddSet();
    void AddCountdown();
    void AddCloseButton(std::function<void()> onCloseTapped);

    /// `progress` runs from 0 to 1 over the clip.
    void PoseGoods(double progress);
    void PoseBasket(double progress);
    void PoseWords(double progress);

    double _lengthSeconds;
    engine::DisplayObjectPtr _rays;
    engine::DisplayObjectPtr _basketBack;
    std::vector<engine::DisplayObjectPtr> _goods;
    std::shared_ptr<engine::Image> _basket;
    engine::DisplayObjectPtr _brand;
    std::shared_ptr<engine::TextField> _caption;
    std::shared_ptr<engine::TextField> _countdown;
    engine::DisplayObjectPtr _progressBar;
};

} // namespace wickerlore
