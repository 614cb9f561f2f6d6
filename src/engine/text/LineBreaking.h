#pragma once

namespace Vell {

/// Whether a character is a blank after which a line may end. The no-break space is none.
bool IsBreakingSpace(char32_t character);

/// Whether a line may end between two neighbouring characters: after blanks and hyphens, and around ideographs,
/// but never before closing or after opening punctuation, nor beside a no-break space.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace Vell
