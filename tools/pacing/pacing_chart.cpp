#include "pacing_chart.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "milestones.h"

namespace px::pacing {

namespace {

constexpr double Width = 960;
constexpr double Height = 480;
constexpr double Left = 70;
constexpr double Right = 60;
constexpr double Top = 40;
constexpr double Bottom = 50;

double TimeAxis(double seconds) {
    return std::log10(1 + seconds / Minute);
}

}  // namespace

std::string DrawPacingChart(const std::vector<PacingSample>& samples, int lastLevel) {
    const double end = samples.empty() ? Hour : std::max(Hour, samples.back().seconds);
    double top = 1;
    for (const PacingSample& sample : samples) top = std::max(top, std::ceil(sample.dpsLog10));
    lastLevel = std::max(lastLevel, 1);
    const double plotWidth = Width - Left - Right;
    const double plotHeight = Height - Top - Bottom;
    auto x = [&](double seconds) { return Left + plotWidth * TimeAxis(seconds) / TimeAxis(end); };
    auto yDps = [&](double log10) { return Top + plotHeight * (1 - std::clamp(log10, 0.0, top) / top); };
    auto yLevel = [&](int level) { return Top + plotHeight * (1 - static_cast<double>(level) / lastLevel); };

    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"sans-serif\" font-size=\"13\">\n<rect width=\"{0}\" height=\"{1}\" fill=\"#10122a\"/>\n"
        "<text x=\"{2}\" y=\"24\" fill=\"#f2f0ff\" font-size=\"16\">Damage per second and level over time</text>\n",
        Width, Height, Left);
    // Time marks: minutes, hours and days that the run reached.
    const std::pair<double, const char*> marks[] = {
        {Minute, "1 min"}, {10 * Minute, "10 min"}, {Hour, "1 h"},      {6 * Hour, "6 h"}, {Day, "1 d"},
        {3 * Day, "3 d"},  {7 * Day, "7 d"},        {14 * Day, "14 d"}, {30 * Day, "30 d"}};
    for (const auto& [seconds, label] : marks) {
        if (seconds > end) break;
        svg += fmt::format(
            "<line x1=\"{0:.1f}\" y1=\"{1}\" x2=\"{0:.1f}\" y2=\"{2}\" stroke=\"#2c3060\"/>"
            "<text x=\"{0:.1f}\" y=\"{3}\" fill=\"#a8a4d8\" text-anchor=\"middle\">{4}</text>\n",
            x(seconds), Top, Top + plotHeight, Top + plotHeight + 18, label);
    }
    const int step = std::max(1, static_cast<int>(top) / 8);
    for (int power = 0; power <= static_cast<int>(top); power += step) {
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" fill=\"#6fd3ff\" text-anchor=\"end\">1e{}</text>\n",
                           Left - 6, yDps(power) + 4, power);
    }
    for (int level = 0; level <= lastLevel; level += std::max(1, lastLevel / 5)) {
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" fill=\"#ffb35c\">{}</text>\n", Width - Right + 6,
                           yLevel(level) + 4, level);
    }
    svg += fmt::format(
        "<text x=\"{}\" y=\"{}\" fill=\"#6fd3ff\">damage per second</text>"
        "<text x=\"{}\" y=\"{}\" fill=\"#ffb35c\" text-anchor=\"end\">level</text>\n",
        Left, Height - 10, Width - Right, Height - 10);

    std::string dps;
    std::string level;
    for (const PacingSample& sample : samples) {
        dps += fmt::format("{:.1f},{:.1f} ", x(sample.seconds), yDps(sample.dpsLog10));
        level += fmt::format("{:.1f},{:.1f} ", x(sample.seconds), yLevel(sample.level));
    }
    svg += fmt::format("<polyline fill=\"none\" stroke=\"#6fd3ff\" stroke-width=\"2\" points=\"{}\"/>\n", dps);
    svg += fmt::format("<polyline fill=\"none\" stroke=\"#ffb35c\" stroke-width=\"2\" points=\"{}\"/>\n", level);
    svg += "</svg>\n";
    return svg;
}

}  // namespace px::pacing
