// Text: rich-text tags kept in the content and turned into runs, the
// fixed-advance metric, wrapping and best fit.

#include "UiFixture.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

using TextTest = ui_test::UiFixture;

TEST_F(TextTest, RichTextTagsStayInTheContent) {
    RectTransform* rt = MakeRect("Label", nullptr, {0, 0}, {400, 100});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetColor(Color::white);
    const std::string content = "a<color=#ff0000>red <b>bold</b></color> 1 < 2 <color=nope>x";
    text->SetText(content);
    EXPECT_EQ(text->text(), content);
    EXPECT_EQ(text->GetVisibleText(), "ared bold 1 < 2 <color=nope>x");
    const auto runs = text->GetRuns();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0], (TextRun{"a", Color::white, false, false, 0}));
    EXPECT_EQ(runs[1], (TextRun{"red ", Color(1, 0, 0, 1), false, false, 0}));
    EXPECT_EQ(runs[2], (TextRun{"bold", Color(1, 0, 0, 1), true, false, 0}));
    EXPECT_EQ(runs[3].text, " 1 < 2 <color=nope>x");
    text->SetSupportRichText(false);
    EXPECT_EQ(text->GetVisibleText(), content);
}

TEST_F(TextTest, MetricWrapAndBestFit) {
    RectTransform* rt = MakeRect("Label", nullptr, {0, 0}, {100, 40});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);  // 10 units a character, 20 a line
    text->SetText("one two three");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 130);
    EXPECT_EQ(text->GetLines(), (std::vector<std::string>{"one two", "three"}));
    EXPECT_FLOAT_EQ(text->preferredHeight(), 40);
    text->SetText("abcdefghijklmnop");
    EXPECT_EQ(text->GetLines(), (std::vector<std::string>{"abcdefghij", "klmnop"}));
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->GetLines().size(), 1u);

    text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    text->SetText("abcdefghij");
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(5);
    text->SetResizeTextMaxSize(30);
    // One line of 10 characters fits 100 units at size 20; two lines of 5
    // would need size 20 too, and 40 units of height allows no more.
    EXPECT_EQ(text->cachedFontSize(), 20);
    rt->SetSizeDelta({50, 10});
    EXPECT_EQ(text->cachedFontSize(), 10);
    rt->SetSizeDelta({0, 0});
    EXPECT_EQ(text->cachedFontSize(), 5) << "nothing fits: the minimum";
}

}  // namespace
