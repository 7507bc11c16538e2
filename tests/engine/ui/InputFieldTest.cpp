// A text entry: focus by tap, typing within the limit, backspace by character, the ways an edit
// ends, and the placeholder.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng {
namespace {

class InputFieldTest : public ::testing::Test, public test::UiFixture {
protected:
    InputFieldTest() {
        // The field spans 80 to 120 units vertically, so a tap at (0, 100) focuses it and one at
        // (0, -200) falls outside.
        field = Add<InputField>("Name", {0, 100}, {200, 40});
        field->gameObject().AddComponent<Image>();
        field->textComponent = Add<Text>("Label", {0, 0}, {200, 40}, &field->gameObject());
        field->placeholder = Add<Text>("Hint", {0, 0}, {200, 40}, &field->gameObject());
        // The handler writes to a member of this fixture, so the token is kept for the destructor
        // to detach it.
        endEditToken = field->onEndEdit.Subscribe([this](std::string text) { ended.push_back(text); });
        h.Step();
    }
    // The App outlives this fixture's members and ends the edit when it disables the field.
    ~InputFieldTest() override { field->onEndEdit.Unsubscribe(endEditToken); }
    void Type(const std::string& text) {
        input().TypeText(text);
        h.Step();
    }
    // Down and up get a step each, so the press is handled before the key is let go.
    void Press(KeyCode key) {
        input().KeyDown(key);
        h.Step();
        input().KeyUp(key);
        h.Step();
    }
    InputService& input() { return h.app().Service<InputService>(); }

    InputField* field = nullptr;
    EventToken endEditToken = 0;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndShowsInTheLabel) {
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    Tap({0, 100});
    EXPECT_TRUE(field->isFocused());
    Type("Tom");
    // This character takes two bytes in UTF-8, so a backspace that removed one byte would leave
    // broken text behind.
    Type("ï");
    EXPECT_EQ(field->text(), "Tomï");
    EXPECT_EQ(field->textComponent->text, "Tomï");
    EXPECT_FALSE(field->placeholder->gameObject().activeSelf());
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Tom") << "backspace removes a whole character";
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndControlCharactersAreDropped) {
    field->characterLimit = 4;
    Tap({0, 100});
    // The newline and tab are dropped without using up the limit: "ab" and "cd" make four, and the
    // rest is cut off.
    Type("ab\n\tcdéf");
    EXPECT_EQ(field->text(), "abcd");
    // Five bytes but three characters.
    EXPECT_EQ(InputField::CharacterCount("añé"), 3u);
}

TEST_F(InputFieldTest, ReturnOrAPressElsewhereEndsTheEdit) {
    Tap({0, 100});
    Type("Kit");
    Press(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Kit"}));

    Tap({0, 100});
    // Nothing was typed in this second edit, yet ending it still reports, which makes two entries.
    Tap({0, -200});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 2u);
    Type("x");
    EXPECT_EQ(field->text(), "Kit");
}

TEST_F(InputFieldTest, ThePlaceholderShowsWhileEmpty) {
    // Set from code without focus, and checked without a step, so the setter itself has to update
    // the placeholder.
    field->text("a");
    EXPECT_FALSE(field->placeholder->gameObject().activeSelf());
    field->text("");
    EXPECT_TRUE(field->placeholder->gameObject().activeSelf());
}

}  // namespace
}  // namespace eng
