/* A stand-in for the Tovesk launcher's library. It has no play-game entry point. */
#include <stdint.h>

#include "StubLog.h"

static int32_t answer = 1;

void StubConfigure(int32_t authentication) { answer = authentication; }

int32_t Tovesk_UserAuthentic(intptr_t window, const char* game, const char* user) {
  StubRecord("Authentic %ld %s %s", (long)window, game, user);
  return answer;
}

void Tovesk_OpenPayUrl(const char* url, const char* user) { StubRecord("OpenPayUrl %s %s", url, user); }

void Tovesk_Heartbeat(const char* game, const char* user) { StubRecord("Heartbeat %s %s", game, user); }

void Tovesk_Report(const char* game, const char* user, int32_t action, const char* parameter) {
  StubRecord("Report %s %s %d %s", game, user, action, parameter);
}
