#include "ui/graphics/Filters.h"

#include "core/App.h"
#include "engine/display/Quad.h"
#include "engine/filters/FilterChain.h"
#include "support/ui/UiTest.h"

namespace wickerlore {
namespace {

using Filters::ApplyFilter;
using FiltersTest = UiTest;

TEST_F(FiltersTest, AnObjectsFiltersShareOneChainThatGoesWithTheLast) {
    const auto both = App::StageLayer().Add<engine::Quad>(10, 10);
    const auto blurred = App::StageLayer().Add<engine::Quad>(10, 10);
    const auto blur = ApplyFilter(*both, Filters::Blur{.blurX = 1, .blurY = 3});
    const auto tint = ApplyFilter(*both, Filters::Tint{0xFF0000, 0.7});
    ApplyFilter(*blurred, Filters::Blur{});
    EXPECT_EQ(blur->BlurY(), 6) << "units become pixels";
    EXPECT_EQ(both->Filters()->Filters(), (std::vector<std::shared_ptr<engine::Filter>>{blur, tint}));

    Filters::RemoveFilters(nullptr, FilterType::Blur);
    EXPECT_FALSE(blurred->Filters());
    EXPECT_EQ(Filters::GetFiltersDebugDisplay(), "ColorMatrixFilter:1");

    Filters::RemoveFilter(*tint);
    EXPECT_FALSE(both->Filters());
}

TEST_F(FiltersTest, LeavingTheDisplayTakesAnObjectsFiltersAndNoOthers) {
    const auto outer = App::StageLayer().Add<engine::Sprite>();
    const auto middle = outer->Add<engine::Sprite>();
    const auto inner = middle->Add<engine::Quad>(10, 10);
    ApplyFilter(*outer, Filters::Fragment{});
    ApplyFilter(*inner, Filters::Glow{});

    middle->RemoveFromParent();
    EXPECT_FALSE(inner->Filters());
    EXPECT_EQ(Filters::GetFiltersDebugDisplay(), "FragmentFilter:1");

    outer->Dispose();
    EXPECT_EQ(Filters::GetFiltersDebugDisplay(), "");
}

TEST_F(FiltersTest, AFrozenBlurHoldsItsPictureUntilItIsRemoved) {
    const auto quad = App::StageLayer().Add<engine::Quad>(100, 100, 0xFF0000);
    ApplyFilter(App::StageLayer(), Filters::Blur{.frozen = true});
    EXPECT_TRUE(Redraws());

    quad->SetColor(0x0000FF);
    EXPECT_FALSE(Redraws());

    Filters::RemoveFilters(&App::StageLayer());
    EXPECT_EQ(ColorAt({50, 50}), 0x0000FF);
}

} // namespace
} // namespace wickerlore
