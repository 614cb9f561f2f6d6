/* A stand-in for the Orvo lobby's library: it accepts the game, or not, and hands out the parameters it is given. */
#include <stdint.h>

#include "StubLog.h"

static int32_t accept = 1;
static intptr_t lobby = 77;
static char parameters[256] = "token=abc&uid=9";
static int32_t secondAnswer = -1; /* The real length when negative. */

void StubConfigure(int32_t accepts, intptr_t handle, const char* text, int32_t answer) {
  accept = accepts;
  lobby = handle;
  snprintf(parameters, sizeof parameters, "%s", text);
  secondAnswer = answer;
}

int32_t GameEngine_Init_f(const char* key, int32_t type, intptr_t window) {
  StubRecord("Init %s %d %ld", key, type, (long)window);
  return accept;
}

intptr_t GameEngine_GetInterface_f(void) {
  StubRecord("GetInterface");
  return lobby;
}

int32_t IGetGameParam_f(intptr_t handle, char* buffer, int32_t size) {
  StubRecord("GetGameParam %ld %s %d", (long)handle, buffer ? "buffer" : "null", size);
  const int32_t length = (int32_t)strlen(parameters);
  if (!buffer) return length + 1;
  snprintf(buffer, (size_t)size, "%s", parameters);
  return secondAnswer >= 0 ? secondAnswer : length;
}

int32_t BShowMiniPayWndSales_f(intptr_t handle, const char* uid, const char* key, const char* amount, const char* rid,
                               const char* pid, const char* extra, const char* payKey) {
  StubRecord("Pay %ld %s %s %s %s %s %s %s", (long)handle, uid, key, amount, rid, pid, extra, payKey);
  return 1;
}

int32_t GameEngine_Release_f(intptr_t handle) {
  StubRecord("Release %ld", (long)handle);
  return 1;
}
