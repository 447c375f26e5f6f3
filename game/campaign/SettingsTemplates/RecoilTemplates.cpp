/*
 * Looks up recoil records by kind name and binds the list and its record fields by name for the
 * engine. Awake publishes the component through the static Instance, so code that goes through
 * Instance has to run after it. A lookup hands out a pointer into the Templates vector, which
 * stays valid only until that vector is resized or reassigned.
 */
#include "game/campaign/SettingsTemplates/RecoilTemplates.h"

ENGINE_REGISTER_CLASS(RecoilTemplates)

void RecoilTemplates::Awake() { Instance = this; }

const RecoilTemplates::RecoilTemplate* RecoilTemplates::GetTemplateByType(RecoilType type) const {
    // List order settles duplicates: the first matching record wins and a later one of the same
    // name is not reached. An empty list ends in null too, and RiflesWithoutRecoil reports that as
    // a missing record.
    for (const RecoilTemplate& t : Templates)
        if (KindNameMatches(t.name, RecoilTypeName(type))) return &t;
    return nullptr;
}

void RecoilTemplates::RecoilTemplate::Bind(engine::ClassInfo<RecoilTemplate>& c) {
    c.Field("name", &RecoilTemplate::name);
    c.Field("tossUpTime", &RecoilTemplate::tossUpTime);
    c.Field("tossUpEase", &RecoilTemplate::tossUpEase);
    c.Field("tossReturnTime", &RecoilTemplate::tossReturnTime);
    c.Field("tossReturnEase", &RecoilTemplate::tossReturnEase);
    c.Field("returnToCenter", &RecoilTemplate::returnToCenter);
    c.Field("bypassToss", &RecoilTemplate::bypassToss);
    c.Field("scopeRecoilTime", &RecoilTemplate::scopeRecoilTime);
    c.Field("scopeScaleMultipl", &RecoilTemplate::scopeScaleMultipl);
    c.Field("scopeInEase", &RecoilTemplate::scopeInEase);
    c.Field("scopeReturnTime", &RecoilTemplate::scopeReturnTime);
    c.Field("scopeReturnEase", &RecoilTemplate::scopeReturnEase);
    c.Field("bypassScopeScale", &RecoilTemplate::bypassScopeScale);
    c.Field("shakeType", &RecoilTemplate::shakeType);
    c.Field("bypassScopeShake", &RecoilTemplate::bypassScopeShake);
    c.Field("fovRecoilTime", &RecoilTemplate::fovRecoilTime);
    c.Field("fovDelta", &RecoilTemplate::fovDelta);
    c.Field("fovRecoilEase", &RecoilTemplate::fovRecoilEase);
    c.Field("fovReturnTime", &RecoilTemplate::fovReturnTime);
    c.Field("fovReturnEase", &RecoilTemplate::fovReturnEase);
    c.Field("bypassFov", &RecoilTemplate::bypassFov);
}

void RecoilTemplates::Bind(engine::ClassInfo<RecoilTemplates>& c) { c.Field("Templates", &RecoilTemplates::Templates); }
