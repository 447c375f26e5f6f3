// Compiled with -Werror=unused-result: dropping a Result must not build.
#include "engine/base/Result.h"

engine::Result<int> Count() { return 3; }

void Caller() { Count(); }
