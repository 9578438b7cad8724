/*
 * Tests the Animator on a small puppet: clips, state graphs, layers, events and springs, written
 * as inline content. The fixture builds a root with a Puppet below it, and both carry a Puppeteer;
 * the root's can set a state number before the animator is enabled, and the puppet's records cues
 * and the lengths of the states entered. The head rests at height 10, so expected heights read as
 * 10 plus what the clips add.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/animation/AnimationHooks.h"
#include "engine/assets/ComponentRegistration.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Gives clips a field to move and an operation to call, and can set its child's animator when enabled.
class Puppeteer : public Component {
public:
    static void Describe(Schema<Puppeteer>& schema) {
        schema.Field("color", &Puppeteer::color);
        schema.Field("startId", &Puppeteer::startId);
        schema.Operation("Note", &Puppeteer::Note);
    }

    void Note(int cue) { cues.push_back(cue); }

    Color color;
    int startId = 0;
    std::vector<int> cues;
    std::vector<float> enteredLengths;

private:
    void OnEnable() override {
        // Zero means no request. Otherwise the number is set before the animator below has run its
        // own enable step.
        if (startId != 0) Owner().GetInChildren<Animator>()->SetInt("Id", startId);
    }
};

const ComponentRegistration<Puppeteer> registration;
const Registered<StateBehaviour> behaviour(
    {"TellPuppeteer", [](Animator& animator, float seconds) {
         animator.Owner().GetInParents<Puppeteer>()->enteredLengths.push_back(seconds);
     }});

class AnimatorTest : public WorldTest {
protected:
    /// A puppet with three bones, which takes `settings` for its animator.
    void BuildPuppet(std::string_view settings) {
        root = Build(fmt::format(R"(
Puppeteer:
children:
  Puppet:
    Puppeteer:
    Animator: {}
    children:
      head: {{position: [0, 10, 0], scale: 2}}
      armL:
      armR:
)",
                                 settings));
        animator = root->GetInChildren<Animator>();
    }

    void BuildWithGraph(std::string yaml) {
        content.AddFile("trial/Puppet.animator.yaml", std::move(yaml));
        BuildPuppet("trial/Puppet");
    }

    Object& Bone(std::string_view name) const { return *root->FindDescendant(name); }
    float HeadHeight() const { return Bone("head").LocalPosition().y; }
    Puppeteer& Notes() const { return *Bone("Puppet").Get<Puppeteer>(); }

    Handle<Object> root;
    Handle<Animator> animator;
};

TEST_F(AnimatorTest, ClipsPutTheHeadWhereTheirKeysSay) {
    // A key that is a pose returns whatever the pose omits to rest, so after puppetUp the key
    // puppetWave brings the head back to 10. A key that only turns armL leaves the head at 14.
    content.AddFile("trial/Puppet.poses.yaml", "puppetUp: {head: {y: 4}}\npuppetWave: {armL: [0, 0, 40]}");
    struct Case {
        const char* clip;
        float time;
        float height;
    };
    // Values are offsets from rest unless marked absolute. Half way to y 4 gives 12, inQuad gives
    // 10 + 4 * 0.25 = 11, and the absolute key goes from 10 towards 4, hence 7. Poses in a list
    // add up by weight: 2 + 4 and the key's own 1 give 17, which holds past the end.
    for (const auto& [clip, time, height] : {
             // The loop of length 2 is at 1.5 after 3.5 seconds, half way back to rest. Two
             // wobbles in 2 seconds put 0.75 at the lowest point, 14 - 2 = 12; a lag of 1 in a
             // length of 4 starts the wobble there, 10 - 2 = 8. The clip added at 3 reaches its
             // key at 4.
             Case{"keys: {1: {head: {y: 4}}}", 0.5f, 12},
             Case{"keys: {1: {head: {y: 4}, ease: inQuad}}", 0.5f, 11},
             Case{"keys: {1: {head: {y: 4, absolute: true}}}", 0.5f, 7},
             Case{"keys: {1: {pose: [puppetUp 0.5, puppetUp], head: {y: 1}}}", 9, 17},
             Case{"keys: {1: puppetUp, 2: puppetWave}", 2, 10},
             Case{"keys: {1: puppetUp, 2: {armL: [0, 0, 1]}}", 2, 14},
             Case{"keys: {1: {pose: puppetUp, hold: 1}, 3: rest}", 2, 14},
             Case{"keys: {1: puppetUp}, loop: true, length: 2", 3.5f, 12},
             Case{"keys: {0: puppetUp}, length: 2, wobble: {head: {y: 2}, times: 2}", 0.75f, 12},
             Case{"pulse: {pose: puppetUp, start: 1, end: 2}", 1.5f, 14},
             Case{"loop: true, length: 4, wobble: {head: {y: 2}, lag: 1}", 0, 8},
             Case{"add: {keys: {1: puppetUp, 2: rest}, at: [0, 3]}", 4, 14},
         }) {
        BuildPuppet(fmt::format("{{clip: {{{}}}}}", clip));
        animator->Advance(0);
        animator->Advance(time);
        EXPECT_NEAR(HeadHeight(), height, 1e-4) << clip;
    }
}

TEST_F(AnimatorTest, ClipsMirrorScaleSwitchAndFade) {
    BuildPuppet(
        "{clip: {keys: {1: {arm*: {x: 1, rotation: [10, 0, 40]}, head: {scale: 3, active: false}, "
        "Puppeteer.alpha: 0}}}}");
    Notes().color = {1, 0, 0, 1};
    animator->Advance(0);
    animator->Advance(0.9f);
    // The switch waits for its key at 1: not yet done at 0.9, done at 1.1.
    EXPECT_TRUE(Bone("head").IsActiveSelf());
    animator->Advance(0.2f);
    EXPECT_FALSE(Bone("head").IsActiveSelf());
    // Scale multiplies the rest scale, 2 * 3 = 6. The pattern arm* reaches both arms, and the
    // right one is mirrored: x becomes -1 and a turn of 40 becomes 320.
    EXPECT_EQ(Bone("head").LocalScale(), Vec3(6));
    EXPECT_EQ(Bone("armR").LocalPosition().x, -1);
    EXPECT_LT(glm::distance(Bone("armL").LocalEulerAngles(), Vec3(10, 0, 40)) +
                  std::abs(Bone("armR").LocalEulerAngles().z - 320),
              0.01f);
    EXPECT_EQ(Notes().color, (Color{1, 0, 0, 0}));

    // Hiding the puppet undoes what the clip did, including the object it switched off and the
    // alpha it faded.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(Bone("head").IsActive());
    EXPECT_EQ(Notes().color.a, 1);
}

TEST_F(AnimatorTest, EventsFireOnceInEveryPassOfALoop) {
    BuildPuppet(
        "{clip: {loop: true, length: 1, keys: {0: {call: Puppeteer.Note(1)}, 0.5: {call: "
        "Puppeteer.Note(2)}}}}");
    // The cues fall at 0, 0.5, 1 and 1.5; the next would be at 2.
    RunFor(1.7f);
    EXPECT_THAT(Notes().cues, ElementsAre(1, 2, 1, 2));
}

TEST_F(AnimatorTest, SelectingAgainRestartsAOneOffButNotALoop) {
    content.AddFile("trial/more/Moves.states.yaml", "Hop: {id: 2, speed: 2, keys: {1: {head: {y: 4}}}}");
    BuildWithGraph(R"(
parameters: {Id: int 1}
select: Id
statesFrom: more
everyState: {behaviour: TellPuppeteer}
states: {Idle: {id: 1, loop: true, length: 3}}
)");
    // Setting 1 again leaves the running loop alone, while setting 2 again starts Hop afresh. At
    // speed 2 its one second takes 0.5, the length that is recorded.
    for (const int id : {1, 1, 2, 2}) {
        animator->SetInt("Id", id);
        RunFor(0.2f);
    }
    RunFor(5);
    EXPECT_THAT(Notes().enteredLengths, ElementsAre(3, 0.5f, 0.5f));
    EXPECT_EQ(HeadHeight(), 14);

    // What a parent sets ahead of the animator's own enable step holds, and the start state is skipped.
    root->SetActive(false);
    EXPECT_EQ(HeadHeight(), 10);
    EXPECT_EQ(animator->GetInt("Id"), 1);
    Notes().enteredLengths.clear();
    root->Get<Puppeteer>()->startId = 2;
    root->SetActive(true);
    StepFrames(1);
    EXPECT_THAT(Notes().enteredLengths, ElementsAre(0.5f));
}

TEST_F(AnimatorTest, ANumberLeadsStraightToAVariantOrElseToTheFallback) {
    BuildWithGraph(R"(
parameters: {Id: int 1, Sad: bool}
select: Id
otherwise: Shrug
everyState: {behaviour: TellPuppeteer}
states:
  Idle: {id: 1, loop: true, length: 3, to: {SadIdle: Sad}}
  SadIdle: {loop: true, length: 4}
  Shrug: {length: 1}
)");
    // Sad is set first, so 1 leads straight to SadIdle (4) and Idle's 3 is not recorded. The
    // repeated 1 adds nothing, and 99 has no state, which gives Shrug (1).
    animator->SetBool("Sad", true);
    for (const int id : {1, 1, 99, 1}) {
        animator->SetInt("Id", id);
        RunFor(0.2f);
    }
    EXPECT_THAT(Notes().enteredLengths, ElementsAre(4, 1, 4));
}

TEST_F(AnimatorTest, TriggersWaitForTheirTransitionAndStatesCrossFade) {
    BuildWithGraph(R"(
parameters: {Go: trigger, Ready: bool}
states:
  Still: {to: {Up: {when: Go and Ready, fade: 1}}}
  Up: {keys: {0: {head: {y: 4}, hold: 2}}, then: Still}
)");
    // A trigger stays set until a transition uses it, so Go still counts a second later when Ready
    // arrives.
    animator->SetTrigger("Go");
    RunFor(1);
    EXPECT_EQ(animator->StateName(), "Still");
    animator->SetBool("Ready", true);
    // One frame enters Up and thirty more make half a second, half of the fade: 10 + 4 / 2 = 12.
    StepFrames(31);
    EXPECT_EQ(animator->StateName(), "Up");
    EXPECT_NEAR(HeadHeight(), 12, 0.01);
    RunFor(2);
    EXPECT_EQ(animator->StateName(), "Still");
    EXPECT_EQ(HeadHeight(), 10);

    // A state without a clip leaves the object to code, and the next clip starts from where that puts it.
    Bone("head").SetLocalPosition({0, 20, 0});
    StepFrames(2);
    animator->SetTrigger("Go");
    RunFor(1.5f);
    EXPECT_EQ(HeadHeight(), 24);
}

TEST_F(AnimatorTest, ANegativeSpeedPlaysFromTheEndAndSwitchingOffFreezes) {
    BuildWithGraph(
        "parameters: {Pace: float -2}\nstates: {Up: {speed: Pace, ease: linear, keys: {4: {head: {y: 4}}}}}");
    // At speed -2 the clip starts at its end; half a second takes the offset from 4 to 3, and the
    // clip's 4 seconds last 2.
    StepFrames(31);
    EXPECT_NEAR(HeadHeight(), 13, 0.01);
    EXPECT_EQ(animator->StateLength(), 2);
    animator->SetEnabled(false);
    RunFor(1);
    EXPECT_NEAR(HeadHeight(), 13, 0.01);
    animator->SetEnabled(true);
    StepFrames(30);
    EXPECT_NEAR(HeadHeight(), 12, 0.01);

    // A disabled animator holds its pose, but the head must still return to rest when the object
    // is hidden.
    animator->SetEnabled(false);
    root->SetActive(false);
    StepFrames(1);
    EXPECT_EQ(HeadHeight(), 10);
}

TEST_F(AnimatorTest, LayersReplaceOrAddByWeightWithinTheirMask) {
    BuildWithGraph(R"(
states: {Base: {keys: {0: {head: {y: 2}}}}}
layers:
  Over: {weight: 0, mask: head, states: {Over: {keys: {0: {head: {y: 6}, armL: {y: 1}}}}}}
  Extra: {additive: true, states: {Extra: {keys: {0: {head: {y: 1}}}}}}
)");
    StepFrames(1);
    // The base gives 2 and the additive layer 1. At half weight Over then pulls the base from 2 to
    // 4, so 15; its mask keeps it off armL.
    EXPECT_EQ(HeadHeight(), 13);
    animator->SetLayerWeight(1, 0.5f);
    StepFrames(1);
    EXPECT_EQ(HeadHeight(), 15);
    EXPECT_EQ(Bone("armL").LocalPosition().y, 0);
}

TEST_F(AnimatorTest, AnEventMayHideTheAnimatorsOwnObject) {
    BuildPuppet(
        "{clip: {keys: {0.1: {head: {y: 4}, call: ['Puppet:Object.SetActive(false)', Puppeteer.Note(1)]}}}}");
    RunFor(1);
    // The first call hides the puppet, which restores the pose and drops the second call.
    EXPECT_EQ(HeadHeight(), 10);
    EXPECT_THAT(Notes().cues, testing::IsEmpty());
}

TEST_F(AnimatorTest, MistakesAreNamed) {
    for (const auto& [state, message] : {
             std::pair{"{keys: {1: {haed: [1, 0, 0]}}}", "no object or bone 'haed'"},
             {"{keys: {1: {head: {rotaton: 1}}}}", "'rotaton'"},
             {"{keys: {1: {head: {Puppeteer.alpha: 1}}}}", "'head' has no Puppeteer"},
             {"{keys: {1: nonesuch}}", "no pose 'nonesuch'"},
             {"{poses: {a: a}, keys: {1: a}}", "made of itself"},
             {"{keys: {2: rest}, length: 1}", "goes on until 2"},
             {"{when: Open}", "no parameter 'Open'"},
             {"{then: Other}", "no state 'Other'"},
         }) {
        // Building the puppet and checking its targets both belong inside, so that an error from
        // either step is caught.
        const auto check = [&] {
            BuildPuppet(fmt::format("{{graph: {{states: {{Only: {}}}}}}}", state));
            animator->CheckTargets();
        };
        EXPECT_THAT(check, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

TEST_F(AnimatorTest, ASpringTrailsBehindAndSettlesOnTheClipsPose) {
    Object& body = Build(R"(
Animator: {clip: {keys: {0: {ear: [20, 0, 0]}}}}
BoneSpring: {bone: ear, tip: [0, 0.02, 0]}
children: {ear: }
)");
    const Object& ear = body.Child(0);
    StepFrames(2);
    // A shift along x leaves the tip behind, so the ear leans the other way before it settles on
    // the clip's 20 degrees.
    body.SetLocalPosition({0.005f, 0, 0});
    StepFrames(1);
    EXPECT_LT(ear.Up().x, -0.1f);
    RunFor(3);
    EXPECT_LT(glm::distance(ear.Up(), FromEuler({20, 0, 0}) * Vec3(0, 1, 0)), 1e-3f);
}

TEST_F(AnimatorTest, HidingInMidSwingLeavesASprungBoneItsRest) {
    Object& body = Build(R"(
Animator: {clip: {keys: {0: {ear: [20, 0, 0]}}}}
children:
  ear: {BoneSpring: {tip: [0, 0.02, 0]}}
)");
    StepFrames(2);
    body.SetLocalPosition({0.005f, 0, 0});
    StepFrames(1);
    // Both the swing and the clip's 20 degrees have to go: the ear must point straight up again.
    body.SetActive(false);
    EXPECT_LT(glm::distance(body.Child(0).Up(), Vec3(0, 1, 0)), 1e-3f);
}

}  // namespace
