/*
 * Checks the way of text from characters to placed glyphs: bytes and tags are read, letters take
 * their forms and faces, and lines are broken or shrunk to fit a box. Shaping tests look at the
 * glyphs of a first paragraph, while layout tests set text at size 50 and read back its lines or
 * measurements. The face for Han characters is a setting shared by all text, so the tests that
 * compare such faces choose it first.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "engine/text/Unicode.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// By default the smallest size equals the normal one, so text does not shrink unless a test allows
// it.
TextLayout Set(std::string_view text, Vec2 size, float minFontSize = 50) {
    return {ShapedText(text), {.size = size, .fontSize = 50, .minFontSize = minFontSize}};
}

/// The characters that begin each line's glyphs, from left to right. For one paragraph without tags.
Lines VisibleLines(std::string_view text, float width) {
    // A glyph's character is an index into the text as shaped. Tags are taken out before that, so
    // they would shift it against this string.
    const std::u32string characters = DecodeUtf8(text);
    std::map<int, std::u32string> byDepth;
    for (const auto& [glyph, position] : Set(text, {width, 1000}).glyphs) {
        // Taking away the glyph's own offset, scaled by the font size of 50, leaves the baseline,
        // so raised marks stay with their line. The sign is turned because y grows upwards, and
        // the map then lists lines from the top down.
        byDepth[RoundToInt(glyph.offset.y * 50 - position.y)] += characters[glyph.character];
    }
    Lines lines;
    for (const auto& [depth, line] : byDepth) lines.push_back(EncodeUtf8(line));
    return lines;
}

std::vector<ShapedText::Glyph> Glyphs(std::string_view text) {
    return ShapedText(text).paragraphs.at(0).glyphs;
}

TEST(TextShaping, ArabicLettersTakeTheirJoinedForms) {
    const auto joined = Glyphs("ههه");
    ASSERT_EQ(joined.size(), 3u);
    // Beginning, middle, end and standing alone: four different glyphs for the same letter.
    const std::set forms{joined[0].index, joined[1].index, joined[2].index, Glyphs("ه")[0].index};
    EXPECT_EQ(forms.size(), 4u);
    EXPECT_EQ(joined[0].character, 2u) << "the last letter is the leftmost";
}

TEST(TextShaping, ArabicWrapsInReadingOrderAndKeepsNumbersForwards) {
    // Expected strings list glyphs from left to right, so the letters of Arabic words stand
    // reversed while 125 reads forwards. An editor that reorders Arabic may display them
    // differently.
    EXPECT_EQ(VisibleLines("درس 125 ورد", 1000), Lines{"درو 125 سرد"});
    // The first line keeps the first word of the sentence, at its right end, and the number after
    // it.
    EXPECT_EQ(VisibleLines("درس 125 ورد", 210), (Lines{"125 سرد", "درو"}));
}

TEST(TextShaping, ThaiMarksStackOnTheirLetter) {
    const auto stacked = Glyphs("ที่");
    ASSERT_EQ(stacked.size(), 3u);
    // The marks add no width, so whatever follows the letter is not pushed away.
    EXPECT_EQ(stacked[1].advance + stacked[2].advance, 0);

    // The tone mark moves up, or takes a higher form, to clear the vowel.
    const ShapedText::Glyph alone = Glyphs("ท่").at(1);
    EXPECT_TRUE(stacked[2].index != alone.index || stacked[2].offset.y > alone.offset.y);
}

TEST(TextShaping, EachRunGetsAFaceThatHasIt) {
    const std::pair<std::string_view, Face> cases[] = {{"A", Face::Rounded},
                                                       {"ệ", Face::Rounded},
                                                       {"Ж", Face::Plain},
                                                       {"م", Face::Arabic},
                                                       {"ก", Face::Thai}};
    for (const auto& [text, face] : cases) {
        // The digit checks that the face changes back after the letter; character 0 is the letter
        // itself.
        const auto glyphs = Glyphs(std::string(text) + "7");
        for (const ShapedText::Glyph& glyph : glyphs) {
            EXPECT_EQ(glyph.face, glyph.character == 0 ? face : Face::Rounded) << text;
            // Glyph 0 is what a font draws for a character it lacks.
            EXPECT_NE(glyph.index, 0u) << text;
        }
    }
    EXPECT_EQ(ShapedText("a\U00013000b").missing, U"\U00013000");
}

TEST(TextShaping, HanCharactersFollowTheCountry) {
    Fonts::SetHanFace(Face::Japanese);
    // One code point serves both countries, so only the chosen face can make the glyphs differ.
    const auto japanese = Glyphs("直").at(0).index;
    Fonts::SetHanFace(Face::SimplifiedChinese);
    EXPECT_NE(Glyphs("直").at(0).index, japanese);
}

TEST(TextShaping, AFontsFacesComeFirstAndTheCountrysFillIn) {
    Fonts::SetHanFace(Face::SimplifiedChinese);
    struct Case {
        std::string_view text;
        std::vector<Face> font;
        Face drawnIn;
    };
    // The font's own faces are tried in their order, so a goes to Plain although Rounded has it
    // too. Arabic has neither b nor the Han character, so these fall back to Rounded and to the
    // country's face.
    const Case cases[] = {{"直", {Face::Japanese}, Face::Japanese},
                          {"a", {Face::Plain, Face::Rounded}, Face::Plain},
                          {"b", {Face::Arabic}, Face::Rounded},
                          {"直", {Face::Arabic}, Face::SimplifiedChinese}};
    for (const auto& [text, font, drawnIn] : cases) {
        EXPECT_EQ(ShapedText(text, font).paragraphs.at(0).glyphs.at(0).face, drawnIn) << text;
    }
}

TEST(TextLayout, BreaksLinesWhereTheLanguageAllows) {
    EXPECT_EQ(VisibleLines("Feed your pet", 260), (Lines{"Feed your", "pet"}));
    // Three characters of 50 would fit in 160, but the full stop would then begin the next line,
    // so the character before it moves down too.
    EXPECT_EQ(VisibleLines("我很饿。好", 160), (Lines{"我很", "饿。好"})) << "no full stop begins a line";
    EXPECT_EQ(VisibleLines("배가 고파요", 210), (Lines{"배가", "고파요"}));
    // Thai writes no spaces between words, so the break has to come from knowing the words.
    EXPECT_EQ(VisibleLines("อาหารแมว", 190), (Lines{"อาหาร", "แมว"}));
}

TEST(TextLayout, ShrinksRatherThanCutAWordAndSaysWhenThatIsNotEnough) {
    const TextLayout shrunk = Set("Einstellungen", {240, 200}, 20);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_LE(shrunk.size.x, 241);
    // Together with the upper limit this asks for the largest size that fits, not merely a small
    // one.
    EXPECT_GT(shrunk.size.x, 220);

    EXPECT_FALSE(Set("Einstellungen", {100, 900}, 40).fits);
    // A newline and a br tag both break, and three lines at 40 need more than a height of 100.
    EXPECT_FALSE(Set("one\ntwo<br>three", {900, 100}, 40).fits);
    // Text that cannot fit is still laid out in full, with no glyph dropped.
    EXPECT_EQ(Set("abc", {1, 1}).glyphs.size(), 3u);
    EXPECT_TRUE(Set("", {1, 1}).fits);
}

TEST(Markup, ReadsTagsAndLeavesOtherBracketsAlone) {
    const Markup markup("a<color=#FF0000>b<size=50%>c</size></color></color>d <3 <x> <size=big>");
    // The second closing color tag has nothing to close and disappears, while brackets that form
    // no valid tag stay as text.
    EXPECT_EQ(EncodeUtf8(markup.characters), "abcd <3 <x> <size=big>");
    // Styles go by visible character: 2 is c, inside both tags, and 3 is d, after both have
    // closed.
    EXPECT_EQ(markup.styles[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(markup.styles[2].scale, 0.5f);
    EXPECT_FALSE(markup.styles[3].color);
    EXPECT_EQ(markup.styles[3].scale, 1);
}

TEST(Unicode, ChangesCaseInEveryScriptAndSurvivesBadBytes) {
    EXPECT_EQ(ToUpperCase("été привет việt 猫"), "ÉTÉ ПРИВЕТ VIỆT 猫");
    // FF cannot occur in UTF-8, and C3 opens a pair that the text ends before completing. Each
    // becomes one replacement character.
    EXPECT_EQ(ToLowerCase("A\xFF\xC3"), "a\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
