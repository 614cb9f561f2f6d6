/* What a stub lobby library was asked, one line per call, for the test that loaded it. */
#pragma once

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

static char stubCalls[8192];

__attribute__((format(printf, 1, 2))) static void StubRecord(const char* format, ...) {
  const size_t used = strlen(stubCalls);
  va_list arguments;
  va_start(arguments, format);
  vsnprintf(stubCalls + used, sizeof stubCalls - used, format, arguments);
  va_end(arguments);
  strncat(stubCalls, "\n", sizeof stubCalls - strlen(stubCalls) - 1);
}

/* Every call so far, and forgetting them. */
const char* StubCalls(void) { return stubCalls; }
void StubReset(void) { stubCalls[0] = '\0'; }
