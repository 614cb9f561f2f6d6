/*
 * Turns the sources of bundles into finished bundles, several at a time. PackBundles first notes
 * which bundle owns each path, then starts threads that run PackBundle. That reads a bundle's
 * files, looks up their possible references among the owners, and keeps the last packing's bytes
 * where HoldsExactly finds the same files in them. The table of owners must be complete before the
 * first thread starts, since a file may refer to a bundle of any name.
 */
#include "pack/PackedBundle.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/bundles/BundleArchive.h"
#include "pack/References.h"

namespace Halcyra::Pack {
namespace {

using namespace Vell;

/// Bundle names by the lower-case paths of their files.
using Owners = std::map<std::string, std::string>;

bool HoldsExactly(const std::string& bytes, const BundleArchive::Contents& files) {
  try {
    const BundleArchive archive("earlier", bytes);
    // Order counts too: the same files in another order than the map's are taken as a difference.
    return std::ranges::equal(archive.Paths(), files, [&](const std::string& path, const auto& file) {
      return path == file.first && archive.Read(path) == file.second;
    });
  } catch (const Error&) {
    return false;
  }
}

PackedBundle PackBundle(const std::string& name, const BundleSource& source, const Owners& owners,
                        const Files::Path& earlierFolder) {
  PackedBundle bundle{.serverOnly = source.serverOnly};
  BundleArchive::Contents files;
  for (const auto& [path, file] : source.files) {
    bundle.paths.push_back(path);
    files[path] = Files::Read(file);
    for (const std::string& reference : PossibleReferences(path, files[path])) {
      const auto owner = owners.find(Strings::ToLower(reference));
      if (owner != owners.end() && owner->second != name) bundle.dependencies.insert(owner->second);
    }
  }
  bundle.bytes = Files::TryRead(earlierFolder / name).value_or("");
  bundle.rebuilt = !HoldsExactly(bundle.bytes, files);
  // Bytes that are kept also keep their hash, and with it the version and the names derived from
  // it.
  if (bundle.rebuilt) bundle.bytes = BundleArchive::Pack(files);
  bundle.hash = Md5::Of(bundle.bytes);
  return bundle;
}

}  // namespace

PackedBundles PackBundles(const std::map<std::string, BundleSource>& sources, const Files::Path& earlierFolder) {
  Owners owners;
  PackedBundles bundles;
  std::vector<std::string> names;
  for (const auto& [name, source] : sources) {
    names.push_back(name);
    // With the entries made beforehand, a thread assigns to its own bundle's entry and leaves the
    // map's structure alone.
    bundles.try_emplace(name);
    for (const auto& [path, file] : source.files) owners[Strings::ToLower(path)] = name;
  }

  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t index = next++; index < names.size(); index = next++) {
      const std::string& name = names[index];
      bundles.at(name) = PackBundle(name, sources.at(name), owners, earlierFolder);
    }
  };
  // The core count may be reported as 0, hence the one more. Three bundles on 8 cores get min(9,
  // 3) = 3 threads.
  std::vector<std::future<void>> workers(std::min<size_t>(std::thread::hardware_concurrency() + 1, names.size()));
  for (std::future<void>& worker : workers) worker = std::async(std::launch::async, work);
  // get() rethrows what a thread threw. The futures left over then wait for their threads in their
  // destructors, while the data that those use still exists.
  for (std::future<void>& worker : workers) worker.get();
  return bundles;
}

}  // namespace Halcyra::Pack
