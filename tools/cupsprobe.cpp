// SPDX-License-Identifier: GPL-3.0-or-later
// prints one page of marks at known places on a print queue and tells the page layout Qt chose
//
// The printer is set up the way Vantrell sets up its own (72 dpi, not full page, portrait), so
// what this reports is what the program's pages see: the paper, the printable area Qt takes from
// the queue, and where the drawing origin lands. Read the printed result back with
// pdftotext -bbox (each mark is a word; its left end and baseline on paper are reported here)
// and with a bounding box of the ink (a hairline frame on the printable area, a dot beyond).
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextStream>

namespace
{

QTextStream out(stdout);

QString rect(const QRectF &r)
{
    return QStringLiteral("x %1 y %2 w %3 h %4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

QString margins(const QMarginsF &m)
{
    return QStringLiteral("left %1 top %2 right %3 bottom %4")
        .arg(m.left())
        .arg(m.top())
        .arg(m.right())
        .arg(m.bottom());
}

void reportLayout(const char *when, const QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    out << when << ".page: " << layout.pageSize().key() << " (" << layout.pageSize().name()
        << ")\n";
    out << when << ".margins: " << margins(layout.marginsPoints()) << '\n';
    out << when << ".minimumMargins: " << margins(layout.minimumMargins()) << " ("
        << (layout.units() == QPageLayout::Point ? "pt" : "other units") << ")\n";
    out << when << ".paperRect: " << rect(printer.paperRect(QPrinter::Point)) << '\n';
    out << when << ".pageRect: " << rect(printer.pageRect(QPrinter::Point)) << '\n';
    out << when << ".resolution: " << printer.resolution() << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints a page of marks on a print queue and reports the page layout Qt used."));
    parser.addHelpOption();
    const QCommandLineOption printerOption(
        {QStringLiteral("P"), QStringLiteral("printer")},
        QStringLiteral("Print queue (default: the system's default printer)."),
        QStringLiteral("name"));
    const QCommandLineOption paperOption(
        QStringLiteral("paper"), QStringLiteral("Paper: A4 or Letter (default: the queue's)."),
        QStringLiteral("size"));
    const QCommandLineOption copiesOption(QStringLiteral("copies"),
                                          QStringLiteral("Copies asked of the printer."),
                                          QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption pdfOption(QStringLiteral("pdf"),
                                       QStringLiteral("Print to this PDF file instead of a queue."),
                                       QStringLiteral("file"));
    const QCommandLineOption uncollatedOption(QStringLiteral("uncollated"),
                                              QStringLiteral("Ask for the copies uncollated."));
    parser.addOptions({printerOption, paperOption, copiesOption, uncollatedOption, pdfOption});
    parser.process(app);

    QPrinter printer(QPrinter::HighResolution);
    if (parser.isSet(pdfOption)) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(parser.value(pdfOption));
    } else {
        const QString name = parser.isSet(printerOption)
                                 ? parser.value(printerOption)
                                 : QPrinterInfo::defaultPrinter().printerName();
        if (!QPrinterInfo::availablePrinterNames().contains(name)) {
            QTextStream(stderr) << "cupsprobe: no print queue \"" << name << "\"; queues: "
                                << QPrinterInfo::availablePrinterNames().join(QLatin1Char(' '))
                                << '\n';
            return 2;
        }
        printer.setPrinterName(name);
        const QPrinterInfo info(printer);
        out << "queue: " << info.printerName() << " (" << info.makeAndModel() << ")\n";
        out << "queue.defaultPageSize: " << info.defaultPageSize().key() << '\n';
    }
    printer.setResolution(72);
    printer.setFullPage(false);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QStringLiteral("cupsprobe"));
    reportLayout("initial", printer);

    if (parser.isSet(paperOption)) {
        const QString paper = parser.value(paperOption).toLower();
        const QPageSize::PageSizeId id = paper == QLatin1String("letter") ? QPageSize::Letter
                                         : paper == QLatin1String("a4")   ? QPageSize::A4
                                                                          : QPageSize::Custom;
        if (id == QPageSize::Custom) {
            QTextStream(stderr) << "cupsprobe: paper must be A4 or Letter\n";
            return 2;
        }
        printer.setPageSize(QPageSize(id));
    }
    printer.setCopyCount(parser.value(copiesOption).toInt());
    if (parser.isSet(uncollatedOption))
        printer.setCollateCopies(false);
    // Asked once more, as Vantrell does: some printer changes reset the resolution.
    printer.setResolution(72);
    reportLayout("printing", printer);
    out << "copyCount: " << printer.copyCount()
        << " collateCopies: " << (printer.collateCopies() ? "yes" : "no")
        << " supportsMultipleCopies: " << (printer.supportsMultipleCopies() ? "yes" : "no") << '\n';

    QPainter painter;
    if (!painter.begin(&printer)) {
        QTextStream(stderr) << "cupsprobe: the printer did not start the job\n";
        return 1;
    }
    const double unitsPerPoint = printer.resolution() / 72.0;
    painter.scale(unitsPerPoint, unitsPerPoint);

    // Everything below is in points from the printable area's top-left, like Vantrell's pages.
    const QRectF page = printer.pageRect(QPrinter::Point);
    const QPointF origin = page.topLeft();
    const double w = page.width();
    const double h = page.height();
    // A hairline on the printable area's edges: its ink box is that area.
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(QRectF(0, 0, w, h));

    QFont font(QStringLiteral("Helvetica"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    struct Mark {
        QString word;
        QPointF baseline; // left end of the text, on its baseline
    };
    const auto rightAligned = [&](const QString &word, double baselineY) {
        return Mark{word, QPointF(w - 4 - metrics.horizontalAdvance(word), baselineY)};
    };
    const QVector<Mark> marks = {
        {QStringLiteral("TopLeft"), QPointF(4, 14)},
        rightAligned(QStringLiteral("TopRight"), 14),
        {QStringLiteral("BottomLeft"), QPointF(4, h - 6)},
        rightAligned(QStringLiteral("BottomRight"), h - 6),
        {QStringLiteral("Centre"), QPointF(w / 2, h / 2)},
    };
    for (const Mark &mark : marks) {
        painter.drawText(mark.baseline, mark.word);
        out << "mark " << mark.word << ": baseline " << mark.baseline.x() << ' '
            << mark.baseline.y() << "; on paper x " << origin.x() + mark.baseline.x()
            << " baseline " << origin.y() + mark.baseline.y() << '\n';
    }
    out << "frame ink on paper: " << rect(page) << '\n';
    // Where the card sheet's squares end (x 566, y 706): a dot just inside that corner, which on
    // some papers lies outside the printable area.
    const QRectF corner(564, 704, 2, 2);
    painter.fillRect(corner, Qt::black);
    out << "corner dot on paper: " << rect(corner.translated(origin)) << '\n';
    if (!painter.end()) {
        QTextStream(stderr) << "cupsprobe: the job could not be finished\n";
        return 1;
    }
    out.flush();
    return 0;
}
