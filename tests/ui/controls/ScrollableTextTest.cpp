#include "ui/controls/ScrollableText.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/SystemFixture.h"

namespace {

std::string White(const std::string& line) {
    return "<color=#FFFFFFFF>" + line + "</color>";
}

}  // namespace

class ScrollableTextTest : public testing_support::SystemFixture {
protected:
    // A log box `width` wide with font size 20: 10 characters per line at 200.
    ScrollableText* Make(float width = 200.0f) {
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Log");
        go->transform()->SetParent(canvas->transform(), false);
        rect_ = engine::RectTransform::Of(go->transform());
        rect_->SetSizeDelta(engine::Vector2(width, 100.0f));
        text_ = go->AddComponent<engine::Text>();
        text_->SetFontSize(20);
        engine::GameObject* barObject = engine::GameObject::Create<engine::RectTransform>("Bar");
        bar_ = barObject->AddComponent<engine::Scrollbar>();
        bar_->SetValue(0.3f);
        auto* log = go->AddComponent<ScrollableText>();
        log->textCompoment = engine::Ref<engine::Text>(text_);
        log->scrollbar = engine::Ref<engine::Scrollbar>(bar_);
        return log;
    }
    float Height() const { return rect_->rect().height; }

    engine::RectTransform* rect_ = nullptr;
    engine::Text* text_ = nullptr;
    engine::Scrollbar* bar_ = nullptr;
};

TEST_F(ScrollableTextTest, FirstFrameClearsAndMeasuresTheCharacterLimit) {
    ScrollableText* log = Make();
    Step();
    EXPECT_EQ(log->widthCharLimit, 10);
    EXPECT_EQ(log->rectSize, engine::Vector2(200.0f, 200.0f));
    EXPECT_FLOAT_EQ(Height(), 200.0f);
    EXPECT_FLOAT_EQ(bar_->value(), 1.0f);
    EXPECT_EQ(text_->text(), "");
}

TEST_F(ScrollableTextTest, SplitsWrapsAndColoursEachLine) {
    struct Case {
        std::string message;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"abcdefghijklmnopqrstuvwxyz", {"abcdefghij", "    klmnopqrst", "    uvwxyz"}},
        {"abcdefghij", {"abcdefghij"}},
        {"first\r\nsecond\n\nthird", {"first", "second", "third"}},
        {"trail   \t\n", {"trail"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ScrollableText* log = Make();
        Step();
        log->Append(c.message);
        std::vector<std::string> expected;
        std::string added = "\n";
        for (size_t i = 0; i < c.lines.size(); ++i) {
            expected.push_back(White(c.lines[i]));
            added += (i ? "\n" : "") + White(c.lines[i]);
        }
        EXPECT_EQ(log->nowMessage, expected);
        EXPECT_EQ(log->messages, expected);
        EXPECT_EQ(log->GetAddShowMessage(), added);
        EXPECT_EQ(text_->text(), added);
    }
}

TEST_F(ScrollableTextTest, AppendsAccumulateAndTheBoxGrowsPastItsPage) {
    ScrollableText* log = Make();
    Step();
    log->Append("one");
    log->Append("two", engine::Color(1, 0, 0, 1));
    EXPECT_EQ(text_->text(), "\n" + White("one") + "\n<color=#FF0000FF>two</color>");
    EXPECT_FLOAT_EQ(Height(), 200.0f);
    for (int i = 0; i < 10; ++i) log->Append("line");
    EXPECT_EQ(log->messages.size(), 12u);
    EXPECT_FLOAT_EQ(Height(), 240.0f);
    bar_->SetValue(0.0f);
    log->ClearMessage();
    EXPECT_FLOAT_EQ(Height(), 200.0f);
    EXPECT_FLOAT_EQ(bar_->value(), 1.0f);
    EXPECT_TRUE(log->messages.empty());
    EXPECT_EQ(text_->text(), "");
}

TEST_F(ScrollableTextTest, ColourHexStrings) {
    struct Case {
        engine::Color color;
        const char* hex;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, "#FFFFFFFF"},     {{1, 0, 0, 1}, "#FF0000FF"},
        {{0, 1, 0, 1}, "#00FF00FF"},     {{0, 0, 1, 0.5f}, "#0000FF80"},
        {{2, -1, 0.2f, 1}, "#FF0033FF"},
    };
    for (const Case& c : cases) EXPECT_EQ(ScrollableText::GetColorHexString(c.color), c.hex);
    EXPECT_EQ(ScrollableText::TenToHex(171), "AB");
    EXPECT_EQ(ScrollableText::TenToHex(5), "05");
}

TEST_F(ScrollableTextTest, LimitBelowOneKeepsLinesWhole) {
    // Before the first frame the limit is still 0, and a box narrower than
    // a character measures 0 too: neither may loop or cut.
    ScrollableText* early = Make();
    early->Append("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(early->nowMessage, std::vector<std::string>{White("abcdefghijklmnopqrstuvwxyz")});

    ScrollableText* narrow = Make(5.0f);
    Step();
    EXPECT_EQ(narrow->widthCharLimit, 0);
    narrow->Append("abc\ndef");
    EXPECT_EQ(narrow->nowMessage, (std::vector<std::string>{White("abc"), White("def")}));
}

TEST_F(ScrollableTextTest, WrapsByCharacterNotByByte) {
    ScrollableText* log = Make(60.0f);  // 3 characters
    Step();
    log->Append("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");  // four e-acute
    EXPECT_EQ(log->nowMessage,
              (std::vector<std::string>{White("\xC3\xA9\xC3\xA9\xC3\xA9"), White("    \xC3\xA9")}));
}
