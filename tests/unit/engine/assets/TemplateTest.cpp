/*
 * Checks how YAML templates become objects, with a small component that has a field of each kind
 * under test. The fixture adds a file in which a shelf repeats a jar three times with its own
 * parameters. Tests then instantiate it by address, or build a variant from text, and read the
 * fields of the finished objects. Faulty text has to throw a ContentError that tells where the
 * mistake is.
 */
#include "engine/assets/Template.h"

#include <gmock/gmock.h>

#include "engine/assets/Call.h"
#include "engine/assets/ComponentRegistration.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

enum class Flavor { Plain, Ginger };

class TestJar : public Component {
public:
    // The strings are the keys that templates use and that error messages quote. A bare value, as
    // in TestJar: 9, goes to biscuits.
    static void Describe(Schema<TestJar>& schema) {
        schema.Field("biscuits", &TestJar::biscuits);
        schema.Field("flavor", &TestJar::flavor);
        schema.Field("color", &TestJar::color);
        schema.Field("lid", &TestJar::lid);
        schema.Field("neighbors", &TestJar::neighbors);
        schema.Field("onTap", &TestJar::onTap);
        schema.Operation("Take", &TestJar::Take);
    }

    void Take(int count) { biscuits -= count; }

    int biscuits = 0;
    Flavor flavor = Flavor::Plain;
    Color color;
    Handle<Object> lid;
    std::vector<Handle<TestJar>> neighbors;
    Call onTap;
};

// Constructed at start-up, so that templates can name TestJar by the time a test builds one.
const ComponentRegistration<TestJar> registration;

class Templates : public WorldTest {
protected:
    Templates() {
        content.AddFile("test/Jars.templates.yaml", R"(
Jar:
  params: {count: 3, color: FF0000}
  TestJar: {biscuits: $count * 2, color: $color, lid: Lid}
  children: {Lid: , Label: }
Shelf:
  children:
    Jar_$i: {repeat: 3, from: Jar, with: {count: $i + 1}, position: [$i * 0.5, 0]}
)");
    }
};

TEST_F(Templates, RepeatedCopiesGetTheirOwnValuesAndReferToTheirOwnParts) {
    // The copy with i = 2 gets count 2 + 1 = 3, so biscuits is 3 * 2 = 6 and x is 2 * 0.5 = 1. Its
    // lid is found among its own children, though each jar has a Lid.
    const Object& jar = Instantiate("test/Jars/Shelf").Child(2);
    EXPECT_EQ(jar.name, "Jar_2");
    EXPECT_EQ(jar.LocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(jar.Get<TestJar>()->biscuits, 6);
    EXPECT_EQ(jar.Get<TestJar>()->lid->Path(), "Shelf/Jar_2/Lid");
}

TEST_F(Templates, AVariantOverridesFieldsParametersAndChildrenAndKeepsTheRest) {
    const Object& shelf = Build(R"(
from: test/Jars/Shelf
children:
  Jar_0: {TestJar: 9, children: {Label: remove}}
  Jar_1: {with: {color: 00FF00/50}, TestJar: {flavor: ginger, neighbors: [Jar_0, Jar_2]}}
)");
    const TestJar& first = *shelf.Child(0).Get<TestJar>();
    const TestJar& second = *shelf.Child(1).Get<TestJar>();
    EXPECT_EQ(first.biscuits, 9);
    EXPECT_EQ(first.color, Color(1, 0, 0, 1));
    EXPECT_EQ(shelf.Child(0).ChildCount(), 1);
    // Only the color parameter is overridden. The count stays 1 + 1 = 2 from the shelf, which
    // gives 2 * 2 = 4.
    EXPECT_EQ(second.biscuits, 4);
    EXPECT_EQ(second.color, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(second.flavor, Flavor::Ginger);
    EXPECT_EQ(second.neighbors.at(0).Get(), &first);
}

TEST_F(Templates, ABoundCallReachesTheNamedObject) {
    const Object& root =
        Build("{TestJar: {onTap: 'Other:TestJar.Take(2)'}, children: {Other: {TestJar: 5}}}");
    // The text names object, component, operation and argument, so Take(2) brings the 5 biscuits
    // of Other to 3.
    root.Get<TestJar>()->onTap.Invoke();
    EXPECT_EQ(root.Child(0).Get<TestJar>()->biscuits, 3);
}

TEST_F(Templates, AMistakeNamesFileLineAndObjectAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"TestJar: {biscuit: 1}", "no field \"biscuit\""},
        {"TestJar: {biscuits: 1.5}", "not a whole number"},
        {"TestJar: {flavor: Lemon}", "Plain, Ginger"},
        {"TestJar: {color: mauvish}", "not a colour"},
        {"TestJar: {lid: Cork}", "no object \"Cork\""},
        {"TestJar: {neighbors: Room}", "has no TestJar"},
        {"TestJar: {onTap: TestJar.Eat}", "no operation \"Eat\""},
        {"TestJar: {onTap: TestJar.Take}", "takes one argument"},
        {"TestJug:", "no component \"TestJug\""},
        {"postion: [0, 0, 0]", "no field \"postion\""},
    };
    for (const auto& [line, message] : mistakes) {
        // The mistake lands on the fourth line, inside Jar under Room, which is why each message
        // has to hold both :4 and Room/Jar.
        const auto build = [&] { Build(fmt::format("name: Room\nchildren:\n  Jar:\n    {}\n", line)); };
        EXPECT_THAT(build,
                    testing::ThrowsMessage<ContentError>(testing::AllOf(
                        HasSubstr("Test.template.yaml:4"), HasSubstr(message), HasSubstr("Room/Jar"))));
    }
    // A build that throws must take its half-made objects with it, or a Room would be left for
    // each mistake.
    EXPECT_EQ(world.RootCount(), 0);
}

TEST_F(Templates, BadInheritanceIsAMistakeAndNotAHang) {
    // Again copies the very template it stands in, which would nest without end. In the next case,
    // size is not a parameter of Jar.
    content.AddFile("test/Loop.template.yaml", "children: {Again: {from: Loop}}");
    EXPECT_THROW(Instantiate("test/Loop"), ContentError);
    EXPECT_THROW(Build("{from: test/Jars/Jar, with: {size: 1}}"), ContentError);
}

}  // namespace
