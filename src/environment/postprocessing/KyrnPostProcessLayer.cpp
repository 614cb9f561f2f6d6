/*
 * Records a camera's post-processing into one command buffer. Enabling the layer makes a bundle of
 * working settings for each registered effect; each build then blends volumes into those settings,
 * asks the active effects for camera flags, copies the camera's picture and renders. The built-in
 * effects prepare an uber sheet that a single pass applies, custom effects follow in a chain of
 * targets, and a final pass writes their result to the camera. Passes communicate through `source`
 * and `destination` of the shared context, so each step must leave both right for the next. A
 * build that throws leaves the buffer empty.
 */
#include "environment/postprocessing/KyrnPostProcessLayer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "environment/postprocessing/KyrnBloom.h"
#include "environment/postprocessing/KyrnDepthOfField.h"
#include "environment/postprocessing/KyrnPostProcessManager.h"
#include "environment/postprocessing/KyrnRuntimeUtilities.h"
#include "environment/postprocessing/KyrnShaderIDs.h"

namespace Halcyra {

using namespace Vell;

namespace {

// Adding, finding and removing the buffer must all name the same event, which is why it is kept in
// one place.
constexpr CameraEvent BufferEvent = CameraEvent::BeforeImageEffects;

RenderTextureDescriptor ScreenTarget(const KyrnPostProcessRenderContext& context, RenderTextureFormat format) {
  RenderTextureDescriptor descriptor;
  descriptor.width = context.screenWidth;
  descriptor.height = context.screenHeight;
  descriptor.format = format;
  return descriptor;
}

}  // namespace

// The settings must exist, since their real class is read here. That class is the key by which the
// layer finds the bundle.
KyrnPostProcessBundle::KyrnPostProcessBundle(const Ref<KyrnPostProcessEffectSettings>& settings,
                                             const KyrnPostProcessAttribute& attribute)
    : attribute(attribute), settings(settings), settingsType(&Type::Of(typeid(*settings))) {}

KyrnPostProcessBundle::~KyrnPostProcessBundle() { Release(); }

// Makes the renderer on first use, so an effect that is never active costs none.
KyrnPostProcessEffectRenderer& KyrnPostProcessBundle::renderer() {
  if (!m_Renderer) {
    if (!attribute.renderer) throw Error("the effect {} has no renderer", settingsType->Name());
    std::unique_ptr<KyrnPostProcessEffectRenderer> made = attribute.renderer();
    made->SetSettings(settings);
    made->Init();
    // Kept only once it has its settings and `Init` has succeeded; if either throws, the next call
    // starts again with a new renderer.
    m_Renderer = std::move(made);
  }
  return *m_Renderer;
}

void KyrnPostProcessBundle::Release() {
  // The renderer goes first, while the settings it refers to still exist.
  if (m_Renderer) m_Renderer->Release();
  m_Renderer.reset();
  if (settings) DestroyImmediate(settings);
}

// Called with the settings of a volume and its weight, and moves the layer's working settings
// toward them. Both lists belong to the same class and have the same fixed order, so parameters
// are paired by index.
void KyrnLayerRenderEffect::OverrideSettings(const std::vector<Ref<KyrnPostProcessEffectSettings>>& baseSettings,
                                             float interpFactor) {
  for (size_t s = 0; s < baseSettings.size(); ++s) {
    const KyrnPostProcessEffectSettings* profileSettings = baseSettings[s].Get();
    if (!profileSettings || !profileSettings->active) continue;
    // A settings class that is no effect of the stack has nothing to blend into.
    const KyrnPostProcessBundle* bundle = kyrnPostProcessLayer.FindBundle(Type::Of(typeid(*profileSettings)));
    if (!bundle || !bundle->settings) continue;
    const auto& from = profileSettings->parameters();
    const auto& into = bundle->settings->parameters();
    // Settings that have not been enabled have an empty list; the smaller size then blends nothing
    // instead of reading past the end.
    for (size_t i = 0; i < std::min(from.size(), into.size()); ++i) {
      // The volume's override decides, not that of the working settings. The working value is both
      // start and result, so calls build on each other: 2 blended toward 10 at 0.25 gives 4, and
      // that toward 6 at 0.5 gives 5.
      if (from[i]->overrideState) into[i]->Interp(*into[i], *from[i], interpFactor);
    }
  }
}

void KyrnLayerRenderEffect::Describe(TypeBuilder<KyrnLayerRenderEffect>& type) {
  type.Alias("KyrnPostProcessing.KyrnLayerRenderEffect")
      .Method("OverrideSettings", &KyrnLayerRenderEffect::OverrideSettings);
}

// Returns the id of the temporary target that now holds the picture, which the caller must release
// once it has been read, or -1 when there is none to release.
int KyrnLayerRenderEffect::RenderEffect(const Type& type, KyrnPostProcessRenderContext& context, bool useTempTarget) {
  KyrnPostProcessBundle* bundle = kyrnPostProcessLayer.FindBundle(type);
  if (!bundle || !bundle->settings || !bundle->settings->IsEnabledAndSupported(context)) return -1;
  if (context.isSceneView && !bundle->attribute.allowInSceneView) return -1;
  // Without a target of its own the effect leaves source and destination to the caller, as suits
  // effects that set values on the uber sheet.
  if (!useTempTarget) {
    bundle->renderer().Render(context);
    return -1;
  }
  const TargetId finalDestination = context.destination;
  const PropertyId temporary = kyrnPostProcessLayer.GetTargetPool().Get();
  context.GetScreenSpaceTemporaryRT(*context.command, temporary, 0, context.sourceFormat);
  // The effect draws into the temporary, which then becomes the source of the next pass, while the
  // original destination is put back. Without this swap the next pass would read the picture from
  // before the effect.
  context.destination = temporary;
  bundle->renderer().Render(context);
  context.source = temporary;
  context.destination = finalDestination;
  return temporary.Value();
}

void KyrnLayerRenderInjection::InitBundles() {
  UpdateBundleSortList(m_AfterStackBundles, KyrnPostProcessEvent::AfterStack);
}

// Brings a sorted list in line with the bundles the layer has now, keeping the order of the
// entries that remain. A list of B, X, A with effects A, B and C becomes B, A, C.
void KyrnLayerRenderInjection::UpdateBundleSortList(std::vector<SerializedBundleRef>& sortedList,
                                                    KyrnPostProcessEvent evt) {
  std::vector<std::shared_ptr<KyrnPostProcessBundle>> effects;
  for (const std::shared_ptr<KyrnPostProcessBundle>& bundle : kyrnPostProcessLayer.GetBundles()) {
    if (bundle->attribute.eventType == evt && !bundle->attribute.builtinEffect) effects.push_back(bundle);
  }
  const auto named = [&](const std::string& name) {
    return std::ranges::find_if(effects, [&](const auto& bundle) { return bundle->SettingsType().FullName() == name; });
  };
  // Entries are matched by full class name, so renaming a settings class drops its old entry and
  // appends a new one at the end.
  std::erase_if(sortedList,
                [&](const SerializedBundleRef& entry) { return named(entry.assemblyQualifiedName) == effects.end(); });
  for (const std::shared_ptr<KyrnPostProcessBundle>& effect : effects) {
    const std::string& name = effect->SettingsType().FullName();
    if (std::ranges::none_of(sortedList, [&](const auto& entry) { return entry.assemblyQualifiedName == name; })) {
      sortedList.push_back({name, nullptr});
    }
  }
  // Needs the two steps above: after them each entry names an effect in the list, so the search
  // result can be dereferenced without a test. Pointers are set anew because the bundles may have
  // been made again.
  for (SerializedBundleRef& entry : sortedList) entry.bundle = *named(entry.assemblyQualifiedName);
}

// Applies the same conditions as `RenderEffect`, so the decision to add a custom stage and the
// list that is drawn agree.
bool KyrnLayerRenderInjection::IsActive(const SerializedBundleRef& entry, const KyrnPostProcessRenderContext& context) {
  const KyrnPostProcessBundle* bundle = entry.bundle.get();
  if (!bundle || !bundle->settings || !bundle->settings->IsEnabledAndSupported(context)) return false;
  return !context.isSceneView || bundle->attribute.allowInSceneView;
}

bool KyrnLayerRenderInjection::HasActiveEffects(KyrnPostProcessEvent evt,
                                                const KyrnPostProcessRenderContext& context) const {
  if (evt != KyrnPostProcessEvent::AfterStack) return false;
  return std::ranges::any_of(m_AfterStackBundles, [&](const auto& entry) { return IsActive(entry, context); });
}

// Draws the effects of one event into a new temporary, makes it the source and restores the
// destination. The caller releases the returned id after reading it.
int KyrnLayerRenderInjection::RenderInjectionPoint(KyrnPostProcessEvent evt, KyrnPostProcessRenderContext& context,
                                                   PropertyId marker, int releaseTargetAfterUse) {
  Vell::CommandBuffer& cmd = *context.command;
  const PropertyId temporary = kyrnPostProcessLayer.GetTargetPool().Get();
  const TargetId finalDestination = context.destination;
  context.GetScreenSpaceTemporaryRT(cmd, temporary, 0, context.sourceFormat);
  context.destination = temporary;
  static const std::vector<SerializedBundleRef> none;
  RenderList(evt == KyrnPostProcessEvent::AfterStack ? m_AfterStackBundles : none, context, marker);
  context.source = temporary;
  context.destination = finalDestination;
  // Comes after the effects because they read from this target; -1 means there is nothing to
  // release.
  if (releaseTargetAfterUse >= 0) cmd.ReleaseTemporary(releaseTargetAfterUse);
  return temporary.Value();
}

void KyrnLayerRenderInjection::RenderList(const std::vector<SerializedBundleRef>& list,
                                          KyrnPostProcessRenderContext& context, PropertyId marker) {
  Vell::CommandBuffer& cmd = *context.command;
  // Drawing changes the context's source and destination when there is more than one effect, so
  // the caller must set both afterwards, as `RenderInjectionPoint` does.
  cmd.BeginSample(marker);
  m_ActiveEffects.clear();
  for (const SerializedBundleRef& entry : list) {
    // The pointers are borrowed from bundles that the list entries keep alive; the array is a
    // member so that its storage is reused between builds.
    if (IsActive(entry, context)) m_ActiveEffects.push_back(&entry.bundle->renderer());
  }
  const size_t count = m_ActiveEffects.size();
  // One effect can go straight from source to destination and needs no target in between.
  if (count == 1) {
    m_ActiveEffects[0]->Render(context);
  } else {
    m_Targets.clear();
    m_Targets.push_back(context.source);
    const PropertyId first = kyrnPostProcessLayer.GetTargetPool().Get();
    const PropertyId second = kyrnPostProcessLayer.GetTargetPool().Get();
    // Two targets take turns, so no effect reads the one it writes. Three effects run through
    // source, first, second, destination; four run through source, first, second, first,
    // destination.
    for (size_t i = 0; i + 1 < count; ++i) m_Targets.emplace_back(i % 2 == 0 ? first : second);
    m_Targets.push_back(context.destination);
    context.GetScreenSpaceTemporaryRT(cmd, first, 0, context.sourceFormat);
    // Two effects have just one step between them, so the second target is needed from three
    // effects on. The release below uses the same test.
    if (count > 2) context.GetScreenSpaceTemporaryRT(cmd, second, 0, context.sourceFormat);
    if (count == 0) {
      // Nothing to draw: the point still hands on the picture.
      KyrnRuntimeUtilities::BuiltinBlit(cmd, context.source, context.destination, {}, -1);
    }
    for (size_t i = 0; i < count; ++i) {
      context.source = m_Targets[i];
      context.destination = m_Targets[i + 1];
      m_ActiveEffects[i]->Render(context);
    }
    cmd.ReleaseTemporary(first);
    if (count > 2) cmd.ReleaseTemporary(second);
  }
  cmd.EndSample(marker);
}

KyrnPostProcessLayer::KyrnPostProcessLayer() = default;
KyrnPostProcessLayer::~KyrnPostProcessLayer() = default;

// Builds the new bundles aside and puts them in place at the end, so an exception while creating
// settings leaves the existing ones untouched.
void KyrnPostProcessLayer::OnInitBundles() {
  Bundles bundles;
  for (const KyrnPostProcessEffectType& effect : KyrnPostProcessManager::instance().SettingsTypes()) {
    Ref<KyrnPostProcessEffectSettings> settings = effect.create();
    settings->SetHideFlags(HideFlags::HideAndDontSave);
    bundles.push_back(std::make_shared<KyrnPostProcessBundle>(settings, effect.attribute));
  }
  m_Bundles = std::move(bundles);
}

void KyrnPostProcessLayer::Release() { m_Bundles.reset(); }

// The pointer does not own the bundle; it stays valid while the layer or another holder keeps the
// bundle.
KyrnPostProcessBundle* KyrnPostProcessLayer::FindBundle(const Type& type) const { return FindShared(type).get(); }

std::shared_ptr<KyrnPostProcessBundle> KyrnPostProcessLayer::FindShared(const Type& type) const {
  if (!m_Bundles) return nullptr;
  const auto found =
      std::ranges::find_if(*m_Bundles, [&](const auto& bundle) { return &bundle->SettingsType() == &type; });
  return found == m_Bundles->end() ? nullptr : *found;
}

KyrnTargetPool& KyrnPostProcessLayer::GetTargetPool() {
  if (!m_TargetPool) throw Error("the layer has no target pool before it is enabled");
  return *m_TargetPool;
}

KyrnLayerRenderEffect& KyrnPostProcessLayer::GetKyrnLayerRenderEffect() {
  if (!kyrnLayerRenderEffect) throw Error("the layer renders no effect before it is enabled");
  return *kyrnLayerRenderEffect;
}

KyrnPostProcessBundle& KyrnPostProcessLayer::GetBundle(const Type& type) const {
  KyrnPostProcessBundle* bundle = FindBundle(type);
  if (!bundle) throw Error("the layer has no bundle of {}", type.Name());
  return *bundle;
}

// Throws after `Release`, unlike `FindBundle`, which then answers with null: walking the bundles
// needs a living set, while a lookup may come up empty.
const KyrnPostProcessLayer::Bundles& KyrnPostProcessLayer::GetBundles() const {
  if (!m_Bundles) throw Error("the layer's bundles have been released");
  return *m_Bundles;
}

Ref<KyrnPostProcessResources> KyrnPostProcessLayer::Resources() const {
  // Resources set on the layer take precedence over the shared defaults.
  return m_Resources ? m_Resources : KyrnPostProcessResources::Default();
}

void KyrnPostProcessLayer::OnEnable() {
  // Must come before `InitBundles`, which walks the bundles and throws when there are none.
  OnInitBundles();
  kyrnLayerRenderEffect = std::make_unique<KyrnLayerRenderEffect>(*this);
  kyrnLayerRenderInjection = std::make_unique<KyrnLayerRenderInjection>(*this);
  kyrnLayerRenderInjection->InitBundles();
  m_Camera = GetComponent<Camera>();
  m_CurrentContext = std::make_unique<KyrnPostProcessRenderContext>();
  m_TargetPool = std::make_unique<KyrnTargetPool>();
  m_LegacyCmdBuffer = std::make_shared<Vell::CommandBuffer>("kyrn-post-processing");
  m_PropertySheetFactory = std::make_unique<KyrnPropertySheetFactory>();
  // Makes the first build blend, whatever state an earlier run of the layer left behind.
  m_SettingsUpdateNeeded = true;
  if (Camera* camera = m_Camera.Get()) AttachBuffer(*camera);
}

void KyrnPostProcessLayer::OnDisable() {
  // Emptied before it is taken from the camera, and even when the camera is gone, so no recorded
  // commands remain in it.
  if (m_LegacyCmdBuffer) m_LegacyCmdBuffer->Clear();
  if (Camera* camera = m_Camera.Get()) {
    camera->SetDepthTextureMode(DepthTextureMode::None);
    // The camera finds the buffer by this pointer, so the pointer may be dropped only afterwards.
    // Once it is dropped, `BuildCommandBuffers` returns early.
    camera->RemoveCommandBuffer(BufferEvent, m_LegacyCmdBuffer);
  }
  m_LegacyCmdBuffer.reset();
  if (m_PropertySheetFactory) m_PropertySheetFactory->Release();
  // Its sorted entries share ownership of the bundles, so it has to go before `Release` for that
  // call to let the last references of the layer go.
  kyrnLayerRenderInjection.reset();
  Release();
}

void KyrnPostProcessLayer::AttachBuffer(Camera& camera) {
  // Runs on each build, so the test keeps the buffer from being attached twice and executed twice.
  if (!camera.HasCommandBuffer(BufferEvent, m_LegacyCmdBuffer)) camera.AddCommandBuffer(BufferEvent, m_LegacyCmdBuffer);
}

void KyrnPostProcessLayer::BuildCommandBuffers() {
  Camera* camera = m_Camera.Get();
  // A layer without a camera, or one that is disabled, records nothing.
  if (!camera || !m_LegacyCmdBuffer || !m_CurrentContext) return;
  try {
    RecordBuild(*camera);
    // After a good build the same message counts as new again and is logged if it returns.
    lastError.clear();
  } catch (const std::exception& error) {
    // A picture without post-processing is better than one half processed.
    m_LegacyCmdBuffer->Clear();
    // A fault that repeats with each build is logged once, until its message changes or a build
    // succeeds.
    if (lastError != error.what()) Log::Error("Post-processing: {}", error.what());
    lastError = error.what();
  }
  // However the build ended, the next one blends again.
  m_SettingsUpdateNeeded = true;
}

// Records one complete build and may throw at any step; `BuildCommandBuffers` catches that and
// discards what was recorded so far.
void KyrnPostProcessLayer::RecordBuild(Camera& camera) {
  const RenderTextureFormat format =
      camera.AllowHdr() ? KyrnRuntimeUtilities::defaultHDRRenderTextureFormat() : RenderTextureFormat::Default;
  KyrnPostProcessRenderContext& context = *m_CurrentContext;
  context.Reset();
  context.SetCamera(&camera);
  context.sourceFormat = format;
  m_LegacyCmdBuffer->Clear();
  // The hub sweeps buffers that are empty between builds; this one comes back each time.
  AttachBuffer(camera);

  const Ref<KyrnPostProcessResources> resources = Resources();
  // The utilities are given the resources again only when these have changed since the last build.
  if (resources != m_OldResources) {
    KyrnRuntimeUtilities::UpdateResources(resources);
    m_OldResources = resources;
  }
  context.resources = resources.Get();
  context.propertySheets = m_PropertySheetFactory.get();
  context.isSceneView = false;
  context.command = m_LegacyCmdBuffer.get();
  // Also restarts the target pool, so it has to run before the first `Get` below; otherwise an id
  // handed out earlier in the build could be handed out again.
  UpdateVolumeSystem(&camera, *m_LegacyCmdBuffer);

  // Asked after blending, so an effect that has just been switched on gets its depth in the same frame.
  DepthTextureMode flags = DepthTextureMode::None;
  for (const std::shared_ptr<KyrnPostProcessBundle>& bundle : GetBundles()) {
    if (bundle->settings && bundle->settings->IsEnabledAndSupported(context)) {
      flags = flags | bundle->renderer().GetCameraFlags();
    }
  }
  // Set even when no effect is active, which clears the flags that effects switched off since the
  // last build had asked for.
  camera.SetDepthTextureMode(flags);
  // Without resources the settings are still blended and the camera flags set, but nothing is
  // drawn and the camera's picture stays as it is.
  if (!context.resources) return;

  context.source = context.destination = TargetId::CameraTarget();
  // The camera's target is to be written at the end, and a pass cannot read the target it writes,
  // so the effects start from a copy.
  const PropertyId copy = m_TargetPool->Get();
  m_LegacyCmdBuffer->GetTemporary(copy, ScreenTarget(context, format));
  const Ref<Material>& copyMaterial = KyrnRuntimeUtilities::copyStdMaterial();
  if (!copyMaterial) throw Error("Invalid shader ({})", "");
  KyrnRuntimeUtilities::BuiltinBlit(*m_LegacyCmdBuffer, TargetId::CameraTarget(), copy, copyMaterial, 0);
  context.source = copy;
  Render(context);
  m_LegacyCmdBuffer->ReleaseTemporary(copy);
}

void KyrnPostProcessLayer::UpdateVolumeSystem(const Camera* camera, Vell::CommandBuffer& cmd) {
  // A layer that was never enabled has no working settings to blend into and no pool to restart.
  if (m_SettingsUpdateNeeded && m_TargetPool) {
    cmd.BeginSample("VolumeBlending");
    KyrnPostProcessManager::instance().UpdateSettings(*this, camera);
    cmd.EndSample("VolumeBlending");
    // Starts the ids over, so each build uses the same few temporaries instead of asking for more
    // and more.
    m_TargetPool->SetCurrent(0);
  }
  m_SettingsUpdateNeeded = false;
}

// With custom effects the picture goes from the copy through the uber pass to a temporary, through
// the custom effects to another, and through the final pass to the camera. Without them the uber
// pass writes to the camera itself.
void KyrnPostProcessLayer::Render(KyrnPostProcessRenderContext& context) {
  // Asked before the built-in stack is recorded, because the answer decides where that stack
  // writes.
  const bool custom = kyrnLayerRenderInjection->HasActiveEffects(KyrnPostProcessEvent::AfterStack, context);
  RenderBuiltins(context, !custom);
  if (!custom) return;
  const int injected =
      kyrnLayerRenderInjection->RenderInjectionPoint(KyrnPostProcessEvent::AfterStack, context, "AfterStack", -1);
  RenderFinalPass(context, injected);
}

void KyrnPostProcessLayer::RenderBuiltins(KyrnPostProcessRenderContext& context, bool isFinalPass) {
  const KyrnShaderIDs& ids = KyrnShaderIDs::Get();
  // Without an uber shader the built-in stack is off; the copy stays the source of any custom effect.
  if (!context.resources || !context.resources->shaders.uber) return;
  Vell::CommandBuffer& cmd = *context.command;
  KyrnPropertySheet& uber = m_PropertySheetFactory->Get(context.resources->shaders.uber);
  // Emptied before the effects run, since they put their keywords and values on this sheet;
  // clearing any later would lose them.
  uber.ClearKeywords();
  uber.properties.Clear();
  context.uberSheet = &uber;
  cmd.BeginSample("BuiltinStack");

  const TargetId finalDestination = context.destination;
  // When more passes follow, the stack writes to a temporary, which the custom effects can read as
  // their source.
  if (!isFinalPass) {
    const PropertyId temporary = m_TargetPool->Get();
    context.GetScreenSpaceTemporaryRT(cmd, temporary, 0, context.sourceFormat);
    context.destination = temporary;
  }

  // Runs before the others and with a target of its own, because it redraws the picture: the
  // effects after it and the uber pass then read the result as their source.
  const int depthOfField = kyrnLayerRenderEffect->RenderEffect<KyrnDepthOfField>(context, true);
  for (const std::shared_ptr<KyrnPostProcessBundle>& bundle : GetBundles()) {
    const Type& type = bundle->SettingsType();
    // Skips depth of field, which has been drawn above and would otherwise be applied twice.
    if (bundle->attribute.builtinEffect && &type != &TypeOf<KyrnDepthOfField>()) {
      kyrnLayerRenderEffect->RenderEffect(type, context);
    }
  }

  if (isFinalPass) uber.EnableKeyword(ids.FINALPASS);
  ApplyDefaultFlip(uber.properties);
  // Applies what the effects left on the sheet in one pass, so it has to follow all of them.
  KyrnRuntimeUtilities::BlitFullscreenTriangle(cmd, context.source, context.destination, uber, 0);

  // Hands the written target on as the next source and restores the destination the caller set.
  context.source = context.destination;
  context.destination = finalDestination;
  // The uber pass and the effects read this target, so it can be released no earlier than here.
  // The id is -1 when the effect did not draw.
  if (depthOfField >= 0) cmd.ReleaseTemporary(depthOfField);
  cmd.EndSample("BuiltinStack");
}

void KyrnPostProcessLayer::RenderFinalPass(KyrnPostProcessRenderContext& context, int releaseTargetAfterUse) {
  Vell::CommandBuffer& cmd = *context.command;
  cmd.BeginSample("FinalPass");
  // Throwing drops the whole build, because by now the picture is in a temporary and has no other
  // way to the camera.
  if (!context.resources || !context.resources->shaders.finalPass) throw Error("Invalid shader ({})", "");
  KyrnPropertySheet& sheet = m_PropertySheetFactory->Get(context.resources->shaders.finalPass);
  sheet.ClearKeywords();
  sheet.properties.Clear();
  context.uberSheet = &sheet;
  // Has to follow `Clear`, which would remove the transform again; the uber pass keeps the same
  // order.
  ApplyDefaultFlip(sheet.properties);
  KyrnRuntimeUtilities::BlitFullscreenTriangle(cmd, context.source, context.destination, sheet, 0);
  // The target holds the custom effects' result and is read by the pass just recorded.
  if (releaseTargetAfterUse >= 0) cmd.ReleaseTemporary(releaseTargetAfterUse);
  cmd.EndSample("FinalPass");
}

void KyrnPostProcessLayer::ApplyDefaultFlip(PropertyBlock& properties) {
  properties.SetVector(KyrnShaderIDs::Get().UVTransform, {1, 1, 0, 0});
}

void KyrnPostProcessLayer::RenderBuiltinsDebug(KyrnPostProcessRenderContext& context) {
  std::vector<KyrnPostProcessEffectRendererDebug*> debugs;
  for (Component* component : GetGameObject().Components()) {
    if (auto* debug = dynamic_cast<KyrnPostProcessEffectRendererDebug*>(component)) debugs.push_back(debug);
  }
  // The components are gathered before the first one renders, so the walk over the object's
  // component list has ended by then.
  for (KyrnPostProcessEffectRendererDebug* debug : debugs) debug->Render(context);
}

void KyrnPostProcessBundle::Describe(TypeBuilder<KyrnPostProcessBundle>& type) {
  type.ReadOnly("settings", &KyrnPostProcessBundle::settings).Alias("KyrnPostProcessing.KyrnPostProcessBundle");
}

void KyrnPostProcessLayer::Describe(TypeBuilder<KyrnPostProcessLayer>& type) {
  using Self = KyrnPostProcessLayer;
  // The script's `GetBundle` returns shared ownership and nil for an unknown class, while the C++
  // method of that name throws.
  type.PublicField("volumeLayer", &Self::volumeLayer)
      .PublicField("volumeTrigger", &Self::volumeTrigger)
      .Field("resources", &Self::m_Resources)
      // The bundle of that settings class, or nil when the layer has none.
      .Method("GetBundle", [](const Self& self, const Type& settingsType) { return self.FindShared(settingsType); })
      .Method("GetBundles", [](const Self& self) { return self.GetBundles(); })
      .Method("GetTargetPool", [](Self& self) -> KyrnTargetPool& { return self.GetTargetPool(); })
      .Method("OnInitBundles", &Self::OnInitBundles)
      .Method("Release", &Self::Release)
      .Method("GetKyrnLayerRenderEffect", &Self::GetKyrnLayerRenderEffect)
      .Method("Render",
              [](Self& self, KyrnPostProcessRenderContext& context) {
                // Only an enabled layer has the sheets and the injection that a build records with.
                if (!context.command || !self.m_PropertySheetFactory || !self.kyrnLayerRenderInjection) {
                  throw Error("the layer renders only into a context that an enabled layer has prepared");
                }
                self.Render(context);
              })
      .Method("UpdateVolumeSystem",
              [](Self& self, const Camera* camera) {
                // Uses the layer's own buffer and does nothing when there is none; the overload
                // that takes a buffer throws if it is given none.
                if (self.CommandBuffer()) self.UpdateVolumeSystem(camera, *self.CommandBuffer());
              })
      .Method("UpdateVolumeSystem",
              [](Self& self, const Camera* camera, const std::shared_ptr<Vell::CommandBuffer>& cmd) {
                if (!cmd) throw Error("UpdateVolumeSystem needs a command buffer");
                self.UpdateVolumeSystem(camera, *cmd);
              })
      .Alias("KyrnPostProcessing.KyrnPostProcessLayer");
}

}  // namespace Halcyra
