#include "ui/graphics/Particles.h"

#include "core/App.h"
#include "core/timing/GameJuggler.h"
#include "engine/display/Quad.h"
#include "engine/particles/ParticleSystem.h"
#include "support/ui/UiTest.h"

namespace wickerlore {
namespace {

using Particles::ApplyParticleEffect;
using Particles::CountParticles;

class ParticlesTest : public UiTest {
protected:
    ParticlesTest() { target->Add<engine::Quad>(200, 100); }

    std::shared_ptr<engine::Sprite> target = App::StageLayer().Add<engine::Sprite>();
};

TEST_F(ParticlesTest, EveryTypeEmitsFromItsShippedEmitterFile) {
    for (const ParticleType type : AllOf<ParticleType>()) {
        const auto system = ApplyParticleEffect(*target, type);
        ASSERT_TRUE(system) << ToText(type);
        Wait(0.1);
        EXPECT_GT(system->ParticleCount(), 0) << ToText(type);
        EXPECT_NE(system->GetStage(), nullptr) << ToText(type);
    }
}

TEST_F(ParticlesTest, ATypeAtItsCapReplacesItsOldestOrRefuses) {
    const auto sparkles = ApplyParticleEffect(*target, ParticleType::ChoiceButton);
    EXPECT_TRUE(ApplyParticleEffect(*target, ParticleType::ChoiceButton));
    EXPECT_TRUE(sparkles->IsDisposed());

    const auto inwards = ApplyParticleEffect(*target, ParticleType::MainInwards);
    EXPECT_FALSE(ApplyParticleEffect(*target, ParticleType::MainInwards));
    EXPECT_FALSE(inwards->IsDisposed());
    EXPECT_EQ(Particles::GetParticlesDebugDisplay(), "Choice Button:1, Main Inwards:1");
}

TEST_F(ParticlesTest, TheGlobalCapRefusesUntilSystemsEndWithTheirHolder) {
    for (std::size_t i = 0; i < App::maxParticleSystems; ++i) {
        ASSERT_TRUE(ApplyParticleEffect(*target, ParticleType::AlienEngine));
    }
    EXPECT_FALSE(ApplyParticleEffect(*target, ParticleType::ChoiceButton));

    target->Dispose();
    Wait(frameSeconds);
    EXPECT_EQ(CountParticles(), 0);
    EXPECT_EQ(GameJuggler::GetGameJugglerContentsDebugDisplay().find("ps-"), std::string::npos);
}

TEST_F(ParticlesTest, ChoiceSparklesRunAlongTheRowsLowerEdgeAboveTheListAndBurnOut) {
    BareHostedScreen& screen = Host(ScreenName::TreasureShop);
    const auto row = screen.List().Add<engine::Quad>(304, 48);
    row->SetPosition(8, 60);

    const auto system = ApplyParticleEffect(*row, ParticleType::ChoiceButton);
    EXPECT_EQ(screen.ChildIndex(*system), *screen.ChildIndex(screen.List()) + 1);
    EXPECT_EQ(system->Position() + system->Emitter(), (engine::Point{160, 108}));
    EXPECT_EQ(system->Config().positionVariance, (engine::Point{152, 0}));

    Wait(5);
    EXPECT_EQ(CountParticles(), 0);
    EXPECT_EQ(system->Parent(), nullptr);
}

TEST_F(ParticlesTest, ATagClearsOnlyItsOwnAndAScreenChangeClearsAll) {
    const auto tagged = ApplyParticleEffect(*target, ParticleType::AlienEngine, EffectLocation::PopUp);
    const auto untagged = ApplyParticleEffect(*target, ParticleType::AlienEngine);
    Particles::RemoveAllParticles({}, EffectLocation::PopUp);
    EXPECT_TRUE(tagged->IsDisposed());
    EXPECT_FALSE(untagged->IsDisposed());

    Host(ScreenName::Milestones);
    EXPECT_TRUE(untagged->IsDisposed());
}

TEST_F(ParticlesTest, FireworksOutlastAScreenChangeAndBurnOutOnceRemoved) {
    Particles::FireworksRepeatingEffect(*target);
    Host(ScreenName::Milestones);
    Wait(2);
    EXPECT_GT(CountParticles(ParticleType::FireworksSingle), 0);

    Particles::RemoveFireworksRepeatingEffect();
    Wait(5);
    EXPECT_EQ(CountParticles(), 0);
}

} // namespace
} // namespace wickerlore
