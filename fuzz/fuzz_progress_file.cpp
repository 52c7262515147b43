// The progress file (cookie.dat): its record stream, then the JSON inside. What is read must
// write back to the same progress.

#include "progress/nrbf_string_file.h"
#include "progress/player_progress.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  std::string_view bytes = fuzz::AsText(data, size);
  // The JSON reader is fed the whole input too, so inputs need not first find the framing.
  for (bool framed : {true, false}) {
    std::string text(bytes);
    if (framed) {
      progress::NrbfStringFile::Decoded decoded = progress::NrbfStringFile::Decode(bytes);
      if (!decoded) {
        fuzz::Require(!decoded.error.empty(), "a refused stream without a reason");
        continue;
      }
      fuzz::Require(progress::NrbfStringFile::Decode(progress::NrbfStringFile::Encode(*decoded.text)).text ==
                        decoded.text,
                    "the record stream does not round-trip");
      text = *decoded.text;
    }
    progress::ParsedProgress parsed = progress::ParseProgressJson(text);
    if (!parsed) {
      fuzz::Require(!parsed.error.empty(), "refused progress without a reason");
      continue;
    }
    progress::ParsedProgress again =
        progress::ParseProgressJson(progress::WriteProgressJson(*parsed.progress));
    fuzz::Require(again.progress == parsed.progress, "progress read back differs from what was written");
  }
  return 0;
}
