#pragma once

#include <cstdint>

#include "common/big_numbers/big_double.h"
#include "core/math/float_to_int.h"

namespace px::processing_pipelines {

// How a stat of T adds and multiplies values of T, float, int and BigDouble: the arithmetic of every stat.
template <typename T>
struct StatArithmetic;

// Single-precision arithmetic.
template <>
struct StatArithmetic<float> {
    static float Add(float a, float b) { return a + b; }
    static float AddFloat(float a, float b) { return a + b; }
    static float AddInt(float a, int32_t b) { return static_cast<float>(b) + a; }
    static float AddBigNumber(float a, const BigDouble& b) { return ToFloat(b) + a; }
    static float Multiply(float a, float b) { return a * b; }
    static float MultiplyFloat(float a, float b) { return a * b; }
    static float MultiplyInt(float a, int32_t b) { return static_cast<float>(b) * a; }
    // The product is formed as big numbers, so it stays finite whenever it fits a float.
    static float MultiplyBigNumber(float a, const BigDouble& b) { return ToFloat(BigDouble(a) * b); }
};

// 32-bit arithmetic that wraps around. A float operand works in single precision and rounds the result to the
// nearest int, halves to even; a BigDouble operand is floored to an int first (or the product floored). Results
// beyond the int range saturate and NaN gives 0, so no conversion faults.
template <>
struct StatArithmetic<int32_t> {
    static int32_t Add(int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    }
    static int32_t AddFloat(int32_t a, float b) { return Round(static_cast<float>(a) + b); }
    static int32_t AddInt(int32_t a, int32_t b) { return Add(a, b); }
    static int32_t AddBigNumber(int32_t a, const BigDouble& b) { return Add(a, FloorToInt(b)); }
    static int32_t Multiply(int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
    }
    static int32_t MultiplyFloat(int32_t a, float b) { return Round(static_cast<float>(a) * b); }
    static int32_t MultiplyInt(int32_t a, int32_t b) { return Multiply(a, b); }
    static int32_t MultiplyBigNumber(int32_t a, const BigDouble& b) { return FloorToInt(BigDouble(a) * b); }

private:
    static int32_t Round(float value) { return math::RoundToInt(static_cast<double>(value)); }
};

template <>
struct StatArithmetic<BigDouble> {
    static BigDouble Add(const BigDouble& a, const BigDouble& b) { return a + b; }
    static BigDouble AddFloat(const BigDouble& a, float b) { return a + BigDouble(b); }
    static BigDouble AddInt(const BigDouble& a, int32_t b) { return a + BigDouble(b); }
    static BigDouble AddBigNumber(const BigDouble& a, const BigDouble& b) { return a + b; }
    static BigDouble Multiply(const BigDouble& a, const BigDouble& b) { return a * b; }
    static BigDouble MultiplyFloat(const BigDouble& a, float b) { return a * BigDouble(b); }
    static BigDouble MultiplyInt(const BigDouble& a, int32_t b) { return a * BigDouble(b); }
    static BigDouble MultiplyBigNumber(const BigDouble& a, const BigDouble& b) { return a * b; }
};

}  // namespace px::processing_pipelines
