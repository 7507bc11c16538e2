#include "engine/ui/UiFrameBuilder.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GuiRecorder.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiService.h"

namespace eng {

namespace {

void AddElements(UiDrawList& list, const std::vector<UiElement>& elements, bool overGui) {
    for (const UiElement& e : elements) {
        // An element without a canvas counts as not overGui, so it is drawn in the first pass.
        if (!e.visible || e.alpha <= 0.0f || (e.canvas && e.canvas->overGui) != overGui) continue;
        e.graphic->PopulateMesh(list, e);
    }
}

}  // namespace

UiDrawList UiFrameBuilder::Build() {
    UiDrawList list;
    const std::vector<UiElement>* elements = nullptr;
    if (UiService* ui = UiService::Find()) {
        ui->RefreshTints();
        elements = &ui->Elements();
        AddElements(list, *elements, false);
    }
    if (auto* recorder = App::Current().FindService<GuiRecorder>())
        AddGuiCommands(list, recorder->commands, UiLayout::ScreenSize());
    if (elements) AddElements(list, *elements, true);
    return list;
}

void UiFrameBuilder::AddGuiCommands(UiDrawList& list, const std::vector<GuiCommand>& commands, Vector2 screen) {
    for (const GuiCommand& c : commands) {
        // Flips y to a bottom-left origin: on a screen 600 high, y 10 with height 30 gives a
        // bottom edge of 560 and a top edge of 590.
        Rect r(c.rect.x, screen.y - c.rect.y - c.rect.height, c.rect.width, c.rect.height);
        if (c.kind == GuiCommand::Kind::Texture) {
            if (!c.texture || c.color.a <= 0.0f) continue;
            Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
            list.AddQuad(c.texture, false, Rect(), corners, Rect(0, 0, 1, 1), c.color);
            continue;
        }
        auto font = Font::Default();
        if (!font->loaded() || c.text.empty()) continue;
        const Font::Atlas& atlas = font->GetAtlas(c.fontSize > 0 ? c.fontSize : kDefaultGuiFontSize);
        TextSettings s;
        s.rect = r;
        s.wrap = true;
        // The reference stays good through the glyph loop because the loop only adds vertices to
        // this batch and starts no other.
        UiBatch& batch = list.BatchFor(atlas.texture, false, Rect());
        for (const GlyphQuad& q : TextLayout::Layout(atlas, c.text, s)) {
            const Rect& p = q.position;
            UiVertex v0{{p.xMin(), p.yMin()}, {q.uv.xMin(), q.uv.yMin()}, c.color};
            UiVertex v1{{p.xMin(), p.yMax()}, {q.uv.xMin(), q.uv.yMax()}, c.color};
            UiVertex v2{{p.xMax(), p.yMax()}, {q.uv.xMax(), q.uv.yMax()}, c.color};
            UiVertex v3{{p.xMax(), p.yMin()}, {q.uv.xMax(), q.uv.yMin()}, c.color};
            batch.vertices.insert(batch.vertices.end(), {v0, v1, v2, v0, v2, v3});
        }
    }
}

}  // namespace eng
