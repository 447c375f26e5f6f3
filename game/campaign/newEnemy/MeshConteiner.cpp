/*
 * Publishes the scene's look lists through one static reference, which Awake overwrites, so the
 * container that wakes last is the one readers get; Bind exposes the lists by name.
 */
#include "game/campaign/newEnemy/MeshConteiner.h"

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

ENGINE_REGISTER_CLASS(MeshConteiner)

void MeshConteiner::Awake() { meshCont = this; }

void MeshConteiner::Bind(engine::ClassInfo<MeshConteiner>& c) {
    c.Field("meshBandits", &MeshConteiner::meshBandits);
    c.Field("meshBanditHeads", &MeshConteiner::meshBanditHeads);
    c.Field("texureSkins", &MeshConteiner::texureSkins);
    c.Field("bossSkinn", &MeshConteiner::bossSkinn);
    c.Field("BackgroundImageForRiffle", &MeshConteiner::BackgroundImageForRiffle);
}
