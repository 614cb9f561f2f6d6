/*
 * Makes the sequence enums and types known to reflection, the enums first and then each type ahead
 * of the one that holds it: spans, tracks, the sequence and its player.
 */
#include "engine/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/sequence/SequencePlayer.h"

namespace Vell {

void RegisterSequence() {
  RegisterEnum<SequenceTrackKind>({{"Animation", SequenceTrackKind::Animation},
                                   {"Activation", SequenceTrackKind::Activation},
                                   {"Group", SequenceTrackKind::Group}});
  RegisterEnum<SequenceEnd>({{"Stop", SequenceEnd::Stop}, {"Hold", SequenceEnd::Hold}, {"Loop", SequenceEnd::Loop}});
  RegisterType<SequenceSpan>();
  RegisterType<SequenceTrack>();
  RegisterType<Sequence>();
  RegisterType<SequencePlayer>();
}

}  // namespace Vell
