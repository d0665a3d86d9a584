// The gamma and beta functions and the probability distributions built on them.
//
// Like the maths kernel they never fail: outside their domain they return the offending argument, and without
// convergence their last estimate, and leave a code in MathError.
#pragma once

namespace zp {

double GammaLn(double x);

// The regularised lower incomplete gamma function P(a, x), and its inverse. A probability of 1 gives 1e300.
double GammaDist(double x, double a);
double GammaInv(double p, double a);

// The regularised incomplete beta function I_x(a, b), and its inverse.
double BetaDist(double x, double a, double b);
double BetaInv(double p, double a, double b);

double Erf(double x);
double Erfc(double x);

// The probability of k or more successes in n trials of probability p.
double BinomDist(double p, int k, int n);

// Student's t, both tails.
double TDist(double t, int df);
double TInv(double p, int df);

// The upper tail.
double FDist(double f, int df1, int df2);
double FInv(double p, int df1, int df2);

// The upper tail.
double ChiDist(double x, int df);
double ChiInv(double p, int df);

}  // namespace zp
