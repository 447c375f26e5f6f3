/*
 * Listens to the text's pre-render event while enabled and edits the vertices of matching
 * characters. OnEnable stores the text in m_Text, and OnDisable unsubscribes from that same one.
 */
#include "game/UI/TMPCharacterPosFix.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RichText.h"

ENGINE_REGISTER_CLASS(TMPCharacterPosFix)

void TMPCharacterPosFix::OnEnable() {
    m_Text = gameObject()->GetComponent<engine::RichText>();
    if (engine::RichText* t = m_Text.get()) t->preRender.Add(this, &TMPCharacterPosFix::OnPreRender);
}

void TMPCharacterPosFix::OnDisable() {
    if (engine::RichText* t = m_Text.get()) t->preRender.Remove(this, &TMPCharacterPosFix::OnPreRender);
}

void TMPCharacterPosFix::OnPreRender(engine::RichText& text) {
    const std::string glyph(1, character);
    bool moved = false;
    for (engine::RichText::CharacterInfo& info : text.characterInfo) {
        if (!info.isVisible || info.character != glyph) continue;
        // With yOffset -9 a vertex at y 30 goes to 21; moving each vertex alike keeps the quad's
        // shape.
        for (engine::Vector3& v : info.vertices) v.y += yOffset;
        moved = true;
    }
    // The loop changed characterInfo, and this call passes the edits on; it is skipped when no
    // glyph matched.
    if (moved) text.UpdateVertexData();
}

void TMPCharacterPosFix::Bind(engine::ClassInfo<TMPCharacterPosFix>& c) {
    c.Field("character", &TMPCharacterPosFix::character);
    c.Field("yOffset", &TMPCharacterPosFix::yOffset);
}
