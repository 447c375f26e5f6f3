#include "game/UI/CoinUi.h"

ENGINE_REGISTER_CLASS(CoinUi)

void CoinUi::Start() { _endTrans = transform()->parent(); }

void CoinUi::Update() {}

void CoinUi::setPoint(engine::Transform*) {}

void CoinUi::Bind(engine::ClassInfo<CoinUi>& c) { c.Method("setPoint", &CoinUi::setPoint); }
