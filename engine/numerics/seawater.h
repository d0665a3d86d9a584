// The properties of seawater, after UNESCO Technical Papers in Marine Science 44 (1983).
//
// Salinities are on the practical scale, temperatures in degrees Celsius, pressures in decibars above that at
// the surface, depths in metres and latitudes in degrees. A sigma is a density in kg/m^3 less 1000. Where a
// formula has no value, as for a negative salinity, the result is a NaN.
#pragma once

namespace zp {

double DepthFromPressure(double pressure, double latitude);
double PressureFromDepth(double depth, double latitude);

// In degrees per decibar.
double AdiabaticGradient(double salinity, double temperature, double pressure);

// The temperature of water brought adiabatically to the reference pressure.
double PotentialTemp(double salinity, double temperature, double pressure, double referencePressure);

// At one atmosphere (EOS-80).
double SigmaT(double salinity, double temperature);

// Of water brought adiabatically to the reference pressure (EOS-80).
double SigmaAtPressure(double salinity, double temperature, double pressure, double referencePressure);

// The inverse of SigmaAtPressure, searched between -2 and 50 degrees.
double TempFromSigma(double salinity, double sigma, double pressure, double referencePressure);

// The conductivity ratio is to that of standard seawater: salinity 35, 15 degrees, at the surface (PSS-78).
double SalinityFromRatio(double ratio, double temperature, double pressure);

// The inverse of SalinityFromRatio, searched between 0 and 4.
double RatioFromSalinity(double salinity, double temperature, double pressure);

// In micromoles per litre (Benson and Krause, 1984).
double OxygenSolubility(double salinity, double temperature);

}  // namespace zp
