/* A stand-in for the Selvik library: texts arrive as (pointer, length) records by value. */
#include <stddef.h>
#include <stdint.h>

#include "StubLog.h"

typedef struct {
  const char* p;
  ptrdiff_t n;
} GoString;

static int32_t initAnswer = -1;
static int32_t otherAnswer = 1;

void StubConfigure(int32_t init, int32_t other) {
  initAnswer = init;
  otherAnswer = other;
}

int32_t Init_selvik_gamesdk(GoString user, int32_t game, GoString token, int32_t server) {
  StubRecord("Init %.*s %d %.*s %d", (int)user.n, user.p, game, (int)token.n, token.p, server);
  return initAnswer;
}

int32_t Pay(GoString user, int32_t game, int32_t server, GoString money, GoString extra, GoString order) {
  StubRecord("Pay %.*s %d %d %.*s %.*s %.*s", (int)user.n, user.p, game, server, (int)money.n, money.p, (int)extra.n,
             extra.p, (int)order.n, order.p);
  return otherAnswer;
}

int32_t Activate(GoString user, int32_t game, int32_t server) {
  StubRecord("Activate %.*s %d %d", (int)user.n, user.p, game, server);
  return otherAnswer;
}
