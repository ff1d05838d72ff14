/*
 * Runs emitters described in XML on a small stage and compares particle counts and single pixels
 * with positions worked out by hand. Emitting for one frame at 30 a second yields a single
 * particle, which makes its path easy to follow.
 */
#include "engine/particles/ParticleSystem.h"

#include "support/engine/EngineHarness.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Particles : testing::Test {
    std::shared_ptr<ParticleSystem> Start(std::string_view xml, double seconds, std::uint64_t seed = 1) {
        // Clears away the previous system, so that a capture shows the new one alone.
        harness.GetStage().DisposeChildren();
        auto system =
            harness.GetStage().Add<ParticleSystem>(ParseEmitterConfig(xml), SolidTexture(4, 4, white), seed);
        system->SetEmitter({50, 50});
        system->Start(seconds);
        harness.GetStage().Scheduler().Add(system);
        return system;
    }

    EngineHarness harness{100, 100};
};

TEST_F(Particles, AThrownParticleFallsAndTheSystemCompletesAfterIt) {
    const auto system = Start(R"(<emitter emissionRate="30"><lifespan value="1.5"/><speed value="30"/>
                                 <gravity y="60"/></emitter>)",
                              EngineHarness::frameSeconds);
    int completions = 0;
    system->completed.Connect([&] { ++completions; });
    // One frame to emit, then a second of flight: x is 50 + 30 * 1 = 80 and y is 50 + 60 * 1 / 2 =
    // 80.
    harness.Advance(1 + EngineHarness::frameSeconds);
    EXPECT_EQ(system->ParticleCount(), 1);
    EXPECT_EQ(PixelAt(harness.Capture(), 80, 80), white);
    EXPECT_EQ(completions, 0);
    harness.Advance(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(Particles, ARadialParticleSpiralsInwardAndChangesColour) {
    Start(R"(<emitter type="radial" emissionRate="30"><lifespan value="2"/><maxRadius value="40"/>
             <rotationPerSecond value="90"/><endColor red="0" green="0"/></emitter>)",
          EngineHarness::frameSeconds);
    harness.Advance(1 + EngineHarness::frameSeconds);
    // Halfway through its life of 2 s the radius has shrunk from 40 to 20 and the particle has
    // turned by 90 degrees, which puts it straight below the centre. Red and green are halfway to
    // 0.
    EXPECT_LE(ColorDistance(PixelAt(harness.Capture(), 50, 70), 0x8080FF), 1);
}

TEST_F(Particles, TheSeedDecidesThePictureAndTheCapacityHolds) {
    const auto run = [&](std::uint64_t seed) {
        const auto system =
            Start(R"(<emitter capacity="20" emissionRate="500"><speed value="30" variance="20"/>
                                     <angle variance="180"/></emitter>)",
                  ParticleSystem::untilStopped, seed);
        harness.Advance(0.5);
        // Half a second at 500 a second would emit about 250 particles, but the capacity stops it
        // at 20.
        EXPECT_EQ(system->ParticleCount(), 20);
        return harness.Capture().pixels;
    };
    EXPECT_TRUE(run(1) == run(1));
    EXPECT_FALSE(run(1) == run(2));
}

TEST(EmitterFile, MistakesAreReported) {
    // In turn: XML that breaks off, a wrong root element, an unknown type and an unknown setting.
    for (const char* xml :
         {"<emitter", "<other/>", "<emitter type='spiral'/>", "<emitter><sped/></emitter>"}) {
        EXPECT_THROW(static_cast<void>(ParseEmitterConfig(xml)), std::runtime_error) << xml;
    }
}

} // namespace
} // namespace engine
