/*
 * Queues immediate-mode drawing: each label or texture becomes a GuiCommand appended to the
 * current App's GuiRecorder, in call order, and nothing is drawn here.
 */
#include "engine/ui/GUI.h"

#include "engine/scene/App.h"
#include "engine/ui/GuiRecorder.h"

namespace eng {
namespace {
GuiRecorder& Recorder() { return App::Current().Service<GuiRecorder>(); }
}  // namespace

void GUI::Label(const Rect& position, const std::string& text) { Label(position, text, GUIStyle{}); }

void GUI::Label(const Rect& position, const std::string& text, const GUIStyle& style) {
    GuiCommand c;
    c.kind = GuiCommand::Kind::Label;
    c.rect = position;
    c.text = text;
    c.fontSize = style.fontSize;
    // Labels take their colour from the style alone; GUI::color is not read.
    c.color = style.normal.textColor;
    Recorder().commands.push_back(std::move(c));
}

void GUI::DrawTexture(const Rect& position, const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return;
    GuiCommand c;
    c.kind = GuiCommand::Kind::Texture;
    c.rect = position;
    // The tint is copied now, so changing GUI::color later affects only textures queued after
    // that.
    c.color = Recorder().color;
    c.texture = texture;
    Recorder().commands.push_back(std::move(c));
}

Color GUI::color() { return Recorder().color; }
void GUI::color(const Color& value) { Recorder().color = value; }

}  // namespace eng
