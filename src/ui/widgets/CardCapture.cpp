/*
 * Renders cards to PNG files in two steps: it asks for a card's portrait first and draws only in
 * the load callback, so a call may return before its file is written.
 */
#include "ui/widgets/CardCapture.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/display/Graphics.h"
#include "core/display/ScreenSizer.h"
#include "engine/Engine.h"
#include "ui/widgets/Card.h"

namespace wickerlore::Cards {

void CaptureAllCards() {
    for (const CardData& card : Data::Cards()) {
        CaptureCard(card.ID);
    }
}

void CaptureCard(const std::string& cardID, double newScale) {
    // The ID is copied into the callback, which may run after the caller's string is gone.
    const auto capture = [cardID, newScale] {
        CardObject card = GetCardObject(cardID);
        card.isUnlocked = true;
        const auto view = std::make_shared<Card>(std::move(card));
        view->RescaleGlowFilter();
        // A `newScale` of 2 doubles the pixels per unit.
        const double pixelsPerUnit = App::Metrics().contentScale * newScale;
        Graphics::SaveToDesktop(App::DisplayEngine().DrawToBitmap(*view, pixelsPerUnit),
                                "wickerlore-cards/" + cardID + ".png");
    };
    Assets::UpdateCardPortraitAssets(AssetMethod::Add, {cardID}, {.onComplete = capture});
}

} // namespace wickerlore::Cards
