/*
 * Moves a coin in two phases: setPoint places it and raises `_isStart`, then Update eases it
 * towards `_endPoint` and destroys it on arrival.
 */
#include "game/UI/CoinUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/UI/MainUI.h"

ENGINE_REGISTER_CLASS(CoinUi)

void CoinUi::Start() { _endTrans = transform()->parent(); }

void CoinUi::setPoint(engine::Transform* _startPos) {
    engine::Transform* self = transform();
    // Covers a call that comes before Start; the parent must be taken before the coin is moved
    // under `_startPos`.
    if (!_endTrans) _endTrans = self->parent();
    if (engine::Transform* parent = self->parent())
        if (engine::Transform* end = parent->Find("Image_end")) _endPoint = end->localPosition();
    if (auto* image = GetComponent<engine::Image>()) image->setEnabled(true);
    if (_startPos == nullptr)
        if (engine::GameObject* canvas = engine::GameObject::Find("Canvas"))
            if (auto* ui = canvas->GetComponent<MainUI>(); ui != nullptr && ui->winWindows)
                _startPos = ui->winWindows->transform()->Find("Rewards/reward");
    if (_startPos == nullptr) return;
    // The coin first takes its start place in local coordinates, then returns to `_endTrans` with
    // its world position kept, because `_endPoint` is local to that parent.
    self->SetParent(_startPos, false);
    if (engine::Transform* image = _startPos->Find("Image")) self->setLocalPosition(image->localPosition());
    self->SetParent(_endTrans.get(), true);
    _isStart = true;
}

void CoinUi::Update() {
    if (!_isStart) return;
    engine::Transform* self = transform();
    engine::Vector3 at = self->localPosition();
    // A gap of 100 units becomes 85, then 72.25; the step ignores frame time.
    at.x += (_endPoint.x - at.x) * 0.15f;
    at.y += (_endPoint.y - at.y) * 0.15f;
    at.z = 0;
    self->setLocalPosition(at);
    if ((at - _endPoint).magnitude() < 0.2f) engine::Object::Destroy(gameObject());
}

void CoinUi::Bind(engine::ClassInfo<CoinUi>& c) { c.Method("setPoint", &CoinUi::setPoint); }
