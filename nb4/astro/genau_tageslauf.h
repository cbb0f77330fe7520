#pragma once
// The sheets' rise, culmination and set, azimuth and altitude in the exact
// theory, in the shapes the classic procedures return: the body's place from
// its series as a function of time, the observer's horizon with refraction.
#include <cstdint>

#include "nb4/astro/auf_untergang.h"
#include "nb4/astro/genau_horizont.h"
#include "nb4/astro/horizont.h"
#include "nb4/astro/zustand.h"
#include "platform/tabelle.h"

namespace nb4::astro {

// Body `koerper` (1 Sun .. 10 Moon; 11 a star at its place in the tables) on the zone
// day of the observation: rise, upper culmination and set as the almanacs
// define them (standard altitudes of the Sun's upper limb, the Moon's from its
// parallax and semidiameter, refraction), azimuths of rise and set, the time
// from a rise to the following set (or from the rise before the day's set);
// an event the day lacks is marked so (AmTag::Nein).
AufUndUntergang GenauerAufUndUntergang(const Zustand& a, int16_t koerper);

// The body at the observation time: azimuth and apparent altitude (refracted;
// the Moon seen from the observer's place), the altitude at its upper
// culmination of the day.
AzimutUndHoehe GenauesAzimutUndHoehe(const Zustand& a, int16_t koerper);

// The ten bodies (index 1 Sun .. 10 Moon) at the observation time as
// GenauesAzimutUndHoehe sees them: azimuth and apparent altitude, radians.
plattform::Tabelle<genau::Horizontal, 11> GenaueHorizontorte(const Zustand& a);

}  // namespace nb4::astro
