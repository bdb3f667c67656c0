// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// Reads the JSON results of the benchmark programs and prints one Markdown table: every row's
// measured figure, its goal and whether the goal is met. Each figure is the median over the
// repetitions of a run. With --svg=FILE it also draws every ratio row as a bar against its floor
// (1 ×) and its goal, in an SVG picture. Given the machine's load average (the first three
// fields of /proc/loadavg) before the benchmarks and after them, and its number of CPUs, the
// table's first line says what else the machine was doing.
//   bench_table [--svg=FILE] [--load="1 5 15" --load="1 5 15" [--cpus=N]] RESULT.json...
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Every numeric field of a run (its time in seconds as "seconds"), one value per repetition.
using Fields = QMap<QString, QList<double>>;
QMap<QString, Fields> g_runs;

double toSeconds(double time, const QString& unit)
{
    if (unit == "ns")
        return time / 1e9;
    if (unit == "us")
        return time / 1e6;
    if (unit == "ms")
        return time / 1e3;
    return time;
}

bool load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_table: cannot read %s\n", qPrintable(path));
        return false;
    }
    // Google Benchmark writes NaN for an aggregate it cannot form (the spread of a counter that is
    // zero in every repetition), which JSON does not allow; the table reads no aggregates.
    QByteArray text = file.readAll();
    text.replace(": NaN", ": null");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (document.isNull()) {
        std::fprintf(
            stderr, "bench_table: %s: %s\n", qPrintable(path), qPrintable(error.errorString()));
        return false;
    }
    const QJsonArray benchmarks = document["benchmarks"].toArray();
    for (const auto& value : benchmarks) {
        const QJsonObject run = value.toObject();
        if (run["run_type"].toString() != "iteration" || run.contains("error_occurred"))
            continue;
        Fields& fields = g_runs[run["run_name"].toString()];
        fields["seconds"].append(
            toSeconds(run["real_time"].toDouble(), run["time_unit"].toString()));
        for (auto it = run.begin(); it != run.end(); ++it)
            if (it.value().isDouble())
                fields[it.key()].append(it.value().toDouble());
    }
    return true;
}

// The median of a field of the run whose name is `name` or starts with `name/`.
std::optional<double> median(const QString& name, const QString& field = "seconds")
{
    for (auto it = g_runs.cbegin(); it != g_runs.cend(); ++it) {
        if (it.key() != name && !it.key().startsWith(name + '/'))
            continue;
        QList<double> values = it.value().value(field);
        if (values.isEmpty())
            return std::nullopt;
        std::sort(values.begin(), values.end());
        const qsizetype n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    return std::nullopt;
}

QString duration(double seconds)
{
    if (seconds < 1e-3)
        return QStringLiteral("%1 µs").arg(seconds * 1e6, 0, 'f', 1);
    return QStringLiteral("%1 ms").arg(seconds * 1e3, 0, 'f', 1);
}

QString megabytes(double kib) { return QStringLiteral("%1 MiB").arg(kib / 1024, 0, 'f', 1); }

int g_missed = 0, g_missing = 0;

// A ratio row as the plot shows it.
struct Ratio {
    QString what;
    double ratio;
    std::optional<double> goal;
};
QList<Ratio> g_ratios;

void row(const QString& what, const QString& measured, const QString& goal, std::optional<bool> met)
{
    const char* verdict = "—";
    if (met)
        verdict = *met ? "yes" : "**no**";
    if (met && !*met)
        ++g_missed;
    std::printf("| %s | %s | %s | %s |\n", qPrintable(what), qPrintable(measured), qPrintable(goal),
        verdict);
}

void notMeasured(const QString& what, const QString& goal, bool hasGoal = true)
{
    if (hasGoal)
        ++g_missing;
    row(what, QStringLiteral("not measured"), goal,
        hasGoal ? std::optional<bool>(false) : std::nullopt);
}

QString percent(double share, int decimals = 2)
{
    return QStringLiteral("%1 %").arg(share * 100, 0, 'f', decimals);
}

// How a field's values are shown.
QString shown(const QString& field, double value)
{
    if (field == "seconds" || field == "mapped_s" || field == "waited_s")
        return duration(value);
    if (field == "peak_rss_kib")
        return megabytes(value);
    if (field == "cpu_s")
        return QStringLiteral("%1 ms of CPU").arg(value * 1e3, 0, 'f', 0);
    if (field == "cpu_share")
        return percent(value);
    return QString::number(value);
}

// A ratio of two runs' times (or of one field of each) against a largest allowed ratio; with no
// goal, a figure that only explains another.
void ratioRow(const QString& what, const QString& run, const QString& floor,
    std::optional<double> goal, const QString& field = "seconds")
{
    // 1.2, 1.15: as many decimals as the goal has.
    const int decimals = goal && std::abs(*goal * 10 - std::round(*goal * 10)) > 1e-9 ? 2 : 1;
    const QString goalText
        = goal ? QStringLiteral("≤ %1 ×").arg(*goal, 0, 'f', decimals) : "(context)";
    const auto a = median(run, field), b = median(floor, field);
    if (!a || !b || *b <= 0) {
        notMeasured(what, goalText, goal.has_value());
        return;
    }
    const double ratio = *a / *b;
    g_ratios.append({ what, ratio, goal });
    row(what,
        QStringLiteral("%1 × (%2 / %3)")
            .arg(ratio, 0, 'f', 2)
            .arg(shown(field, *a), shown(field, *b)),
        goalText, goal ? std::optional<bool>(ratio <= *goal) : std::nullopt);
}

QString escaped(QString text)
{
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

// One bar per ratio row, from 0 to the ratio, on a scale where the floor's 1 × and every goal
// lie inside; a bar within its goal is green, one beyond it red, a row of context grey.
bool writePlot(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "bench_table: cannot write %s\n", qPrintable(path));
        return false;
    }
    constexpr int labelWidth = 560, barWidth = 360, rowHeight = 24, top = 34, width = 1000;
    double scale = 1.5;
    for (const Ratio& r : g_ratios)
        scale = std::max({ scale, r.ratio * 1.05, r.goal.value_or(0) * 1.05 });
    const auto x = [&](double ratio) { return labelWidth + (barWidth * ratio / scale); };
    const auto height = top + (rowHeight * int(g_ratios.size())) + 30;

    QTextStream out(&file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\" font-family=\"DejaVu Sans, sans-serif\" "
                          "font-size=\"12\">\n")
               .arg(width)
               .arg(height)
        << QStringLiteral("<rect width=\"%1\" height=\"%2\" fill=\"white\"/>\n")
               .arg(width)
               .arg(height)
        << "<text x=\"8\" y=\"20\" font-weight=\"bold\">Each row's figure against its floor "
           "(1 ×); the black tick is its goal</text>\n";
    for (qsizetype i = 0; i < g_ratios.size(); ++i) {
        const Ratio& r = g_ratios[i];
        const double y = top + (rowHeight * double(i));
        const char* colour = "#a0a0a0"; // context
        if (r.goal)
            colour = r.ratio <= *r.goal ? "#3c9a3c" : "#d03030";
        out << QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"end\">%3</text>\n")
                   .arg(labelWidth - 8)
                   .arg(y + 15)
                   .arg(escaped(r.what))
            << QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(labelWidth)
                   .arg(y + 4)
                   .arg(x(r.ratio) - labelWidth, 0, 'f', 1)
                   .arg(rowHeight - 8)
                   .arg(colour)
            << QStringLiteral("<text x=\"%1\" y=\"%2\">%3 ×%4</text>\n")
                   .arg(x(std::max(r.ratio, r.goal.value_or(0))) + 6, 0, 'f', 1)
                   .arg(y + 15)
                   .arg(r.ratio, 0, 'f', 2)
                   .arg(r.goal ? QStringLiteral(" (goal ≤ %1)").arg(*r.goal) : QString());
        if (r.goal)
            out << QStringLiteral("<line x1=\"%1\" x2=\"%1\" y1=\"%2\" y2=\"%3\" "
                                  "stroke=\"black\" stroke-width=\"3\"/>\n")
                       .arg(x(*r.goal), 0, 'f', 1)
                       .arg(y + 1)
                       .arg(y + rowHeight - 1);
    }
    const double bottom = top + (rowHeight * double(g_ratios.size()));
    out << QStringLiteral("<line x1=\"%1\" x2=\"%1\" y1=\"%2\" y2=\"%3\" stroke=\"#404040\" "
                          "stroke-dasharray=\"4 3\"/>\n")
               .arg(x(1), 0, 'f', 1)
               .arg(top)
               .arg(bottom + 4)
        << QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">floor, 1 ×</text>\n")
               .arg(x(1), 0, 'f', 1)
               .arg(bottom + 18)
        << QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">0</text>\n")
               .arg(labelWidth)
               .arg(bottom + 18)
        << "</svg>\n";
    return out.status() == QTextStream::Ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString plot, cpus;
    QStringList loads;
    bool read = true, options = true;
    int results = 0;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith("--svg=") && argument.size() > 6)
            plot = argument.mid(6);
        else if (argument.startsWith("--load="))
            loads.append(argument.mid(7).simplified());
        else if (argument.startsWith("--cpus="))
            cpus = argument.mid(7);
        else if (argument.startsWith("--"))
            options = false;
        else {
            read = load(argument) && read;
            ++results;
        }
    }
    if (!read || !options || results == 0 || (!loads.isEmpty() && loads.size() != 2)
        || (!cpus.isEmpty() && loads.isEmpty())) {
        std::fprintf(stderr,
            "usage: bench_table [--svg=FILE] [--load=\"1 5 15\" --load=\"1 5 15\" [--cpus=N]] "
            "RESULT.json...\n");
        return 2;
    }

    if (!loads.isEmpty())
        std::printf("Load average (1, 5, 15 min): %s before the benchmarks, %s after them%s.\n\n",
            qPrintable(loads[0]), qPrintable(loads[1]),
            cpus.isEmpty() ? "" : qPrintable(QStringLiteral(", on %1 CPUs").arg(cpus)));
    std::printf("| measurement | measured | goal | met |\n|---|---|---|---|\n");

    // 1. The rotation command.
    ratioRow(
        "1. rotation command vs the painter work alone", "RotationCommand", "RotationFloor", 1.2);
    if (const auto command = median("RotationCommand"))
        row("1. rotation command as a share of the 50 ms motion tick",
            QStringLiteral("%1 (%2)").arg(percent(*command / 0.05), duration(*command)), "≤ 2 %",
            *command / 0.05 <= 0.02);
    else
        notMeasured("1. rotation command as a share of the 50 ms motion tick", "≤ 2 %");

    // 2. The screen update.
    ratioRow("2. command + repaint into the backing store vs the command", "ScreenUpdate",
        "RotationCommand", 2.0);

    // 3. The GL frame, the scroll drag and scrolling from the keyboard.
    ratioRow("3. GL frame (ResetCamera + PaintScene + swap) vs a clear-and-swap frame, llvmpipe",
        "GLFrame", "ClearFrame", 1.3);
    const auto paints = median("ScrollDrag", "paints");
    const auto changes = median("ScrollDrag", "changes");
    if (paints && changes)
        row("3. paints after a scroll drag of 360 changes at once",
            QStringLiteral("%1 %2 for %3 changes")
                .arg(*paints)
                .arg(*paints == 1 ? "paint" : "paints")
                .arg(*changes),
            "a few (≤ 3), never 360", *paints >= 1 && *paints <= 3);
    else
        notMeasured("3. paints after a scroll drag of 360 changes at once", "a few (≤ 3)");

    ratioRow("3. glfaces CPU for 150 Down-arrow presses at 30/s vs the bare GL window",
        "Keys/glfaces", "Keys/bare_glfaces", 1.3, "cpu_s");

    // 4. Start-up, from outside: until the window is mapped and drawn all over.
    for (const QString program : { "veltrane", "glfaces" }) {
        const QString run = "Startup/" + program, floor = "Startup/bare_" + program;
        const QString bare = program == "glfaces" ? "the bare GL window" : "a bare window";
        ratioRow(
            QStringLiteral("4. %1 start to first frame vs %2").arg(program, bare), run, floor, 1.2);
        ratioRow(QStringLiteral("4. %1 peak RSS vs %2").arg(program, bare), run, floor, 1.1,
            "peak_rss_kib");
    }
    // Where the box-figure viewer's start-up differs from its floor's.
    ratioRow("4. veltrane start until its window is mapped vs a bare window", "Startup/veltrane",
        "Startup/bare_veltrane", std::nullopt, "mapped_s");
    ratioRow("4. veltrane CPU until its first frame vs a bare window", "Startup/veltrane",
        "Startup/bare_veltrane", std::nullopt, "cpu_s");
    // What a busy machine adds to those times: the threads were ready to run but had no CPU.
    // On a machine that runs nothing else it stays small beside the times above.
    for (const QString program : { "veltrane", "glfaces" }) {
        const QString what = QStringLiteral(
            "4. %1 and its floor waiting for a CPU until the first frame, all threads")
                                 .arg(program);
        const auto run = median("Startup/" + program, "waited_s");
        const auto floor = median("Startup/bare_" + program, "waited_s");
        if (run && floor)
            row(what,
                QStringLiteral("%1 / %2").arg(shown("waited_s", *run), shown("waited_s", *floor)),
                "(context)", std::nullopt);
        else
            notMeasured(what, "(context)", false);
    }
    ratioRow("4. glfaces start to first frame vs glxgears (a peer)", "Startup/glfaces",
        "Startup/glxgears", std::nullopt);
    ratioRow("4. glfaces peak RSS vs glxgears (a peer)", "Startup/glfaces", "Startup/glxgears",
        std::nullopt, "peak_rss_kib");

    // 5. Random motion.
    ratioRow("5. veltrane CPU over random motion vs the same painter work and blit, 20/s",
        "MotionMoving", "MotionFloor", 1.15, "cpu_share");
    const auto moving = median("MotionMoving", "cpu_share");
    const auto steps = median("MotionMoving", "steps_per_s");
    if (moving && steps)
        row("5. veltrane CPU over random motion, as a share of one core",
            QStringLiteral("%1 (%2 steps/s)").arg(percent(*moving)).arg(*steps, 0, 'f', 1),
            "(context)", std::nullopt);
    const auto idle = median("MotionIdle", "cpu_share");
    const auto wakeUps = median("MotionIdle", "wakeups_per_s");
    const auto idleSeconds = median("MotionIdle");
    if (idle && wakeUps && idleSeconds)
        // No polling: zero to the two decimals shown.
        row("5. veltrane CPU idle",
            QStringLiteral("%1 of one core (%2 event-loop wake-ups in %3 s)")
                .arg(percent(*idle, 4))
                .arg(qRound(*wakeUps * *idleSeconds))
                .arg(*idleSeconds, 0, 'f', 0),
            "0 %", *idle < 0.00005);
    else
        notMeasured("5. veltrane CPU idle", "0 %");

    std::printf("\n%d row(s) miss their goal, %d not measured.\n", g_missed - g_missing, g_missing);
    if (!plot.isEmpty() && !writePlot(plot))
        return 2;
    return g_missing > 0 ? 1 : 0;
}
