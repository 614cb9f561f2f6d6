#include "environment/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "environment/fog/AreaAtmosphere.h"
#include "environment/fog/KyrnFullScreenFog.h"
#include "environment/fog/VerticalFogAttach.h"
#include "environment/hub/KyrnCameraDepth.h"
#include "environment/hub/KyrnCommandBufferManager.h"
#include "environment/lights/KyrnDayNightCycleManager.h"
#include "environment/lights/KyrnLightManager.h"
#include "environment/sky/BackgroundDome.h"
#include "environment/sky/DaylightPalette.h"
#include "environment/sky/KyrnFullScreenClouds.h"
#include "environment/sky/KyrnSkySphere.h"
#include "environment/sky/Sky.h"
#include "environment/sphere/KyrnSphereCreator.h"

namespace Halcyra {

using namespace Vell;

namespace {

void RegisterHubAndLights() {
  RegisterType<KyrnWeather>();
  RegisterType<KyrnCommandBufferManager>();
  RegisterType<KyrnWeatherCamera>();
  RegisterType<KyrnCameraDepth>();
  RegisterType<KyrnLightManager>();
  RegisterType<KyrnCelestialObject>();
  RegisterType<KyrnDayNightCycleProfile>();
  RegisterType<KyrnDayNightCycleManager>();
  RegisterEnum<CameraMode>({{"Auto", CameraMode::Auto},
                            {"Perspective", CameraMode::Perspective},
                            {"OrthographicXY", CameraMode::OrthographicXY},
                            {"OrthographicXZ", CameraMode::OrthographicXZ},
                            {"Unknown", CameraMode::Unknown}});
  RegisterEnum<WeatherOrbitType>({{"FromEarth", WeatherOrbitType::FromEarth},
                                  {"OrthographicXY", WeatherOrbitType::OrthographicXY},
                                  {"OrthographicXZ", WeatherOrbitType::OrthographicXZ},
                                  {"CustomOrthographic", WeatherOrbitType::CustomOrthographic},
                                  {"CustomPerspective", WeatherOrbitType::CustomPerspective}});
}

void RegisterSkyAndFog() {
  RegisterType<KyrnFogProfile>();
  RegisterType<KyrnFullScreenFogProfile>();
  RegisterType<KyrnFullScreenFog>();
  RegisterType<VerticalFog>();
  RegisterType<VerticalFogAttach>();
  RegisterType<AreaAtmosphere>();
  RegisterType<KyrnCloudProfile>();
  RegisterType<KyrnFullScreenClouds>();
  RegisterType<KyrnLightningBoltDataStructures>();
  RegisterType<KyrnAtmosphereProfile>();
  RegisterType<KyrnSkyProfile>();
  RegisterType<KyrnSkySphere>();
  RegisterType<KyrnSphereCreator>();
  RegisterType<BackgroundDome>();
  RegisterType<Sky>();
  RegisterType<DaylightKey>();
  RegisterType<DaylightPalette>();
  RegisterEnum<EnumTextureSize>({{"_32x1", EnumTextureSize::_32x1},
                                 {"_64x1", EnumTextureSize::_64x1},
                                 {"_128x1", EnumTextureSize::_128x1},
                                 {"_256x1", EnumTextureSize::_256x1},
                                 {"_512x1", EnumTextureSize::_512x1},
                                 {"_1024x1", EnumTextureSize::_1024x1}});
}

}  // namespace

void RegisterEnvironment() {
  RegisterHubAndLights();
  RegisterSkyAndFog();
}

}  // namespace Halcyra
