#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// A Hindi text of the window template, written in Unicode Devanagari and shown in Kruti Dev:
/// converted when the component starts.
class hindiGlyph : public engine::Component {
public:
    engine::Ref<engine::Text> hindiText;

    void Start() override;

    static void Bind(engine::ClassInfo<hindiGlyph>& c) { c.Field("hindiText", &hindiGlyph::hindiText); }
};
