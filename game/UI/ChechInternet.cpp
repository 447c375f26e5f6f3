#include "game/UI/ChechInternet.h"

ENGINE_REGISTER_CLASS(ChechInternet)

void ChechInternet::Start() {}
void ChechInternet::ChechInternetAgeen() {}
engine::Routine ChechInternet::Check() { co_return; }

void ChechInternet::Bind(engine::ClassInfo<ChechInternet>& c) {
    c.Field("_timeChech", &ChechInternet::_timeChech);
    c.Field("_inetWindows", &ChechInternet::_inetWindows);
    c.Method("ChechInternetAgeen", &ChechInternet::ChechInternetAgeen);
}
