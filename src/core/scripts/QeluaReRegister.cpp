/*
 * Replaces the `name` property that scripts see on engine objects with one that goes through the
 * name cache, inside a profiler sample.
 */
#include "core/scripts/QeluaReRegister.h"

#include "core/diagnostics/QeluaProfile.h"
#include "core/names/ObjectNameMgr.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// Brackets a property access with the profiler's marks, also when it throws.
class ProfileSample {
 public:
  explicit ProfileSample(std::string_view flag) { QeluaProfile::AddProfileBeginSample(flag); }
  ProfileSample(const ProfileSample&) = delete;
  ProfileSample& operator=(const ProfileSample&) = delete;
  ~ProfileSample() { QeluaProfile::AddProfileEndSample(); }
};

// Turns a null object into a script-style error, so the name cache is handed existing objects
// only.
template <class T>
T& Require(T* object) {
  if (!object) throw Error("attempt to index name on a nil value");
  return *object;
}

}  // namespace

void QeluaReRegister::Register() {
  TypeBuilder<Object>().Property(
      "name",
      [](const Object* object) {
        // The sample is opened before the null check; its destructor closes it when `Require`
        // throws, which keeps begin and end marks paired.
        const ProfileSample sample("l2c:get name");
        return ObjectNameMgr::Instance().GetObjectName(Require(object));
      },
      [](Object* object, const std::string& name) {
        const ProfileSample sample("l2c:set name");
        ObjectNameMgr::Instance().SetObjectName(Require(object), name);
      });
}

}  // namespace Halcyra
