// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "ComboTestSupport.h"

#include "UI/MultipleComboBox/ColorComboBox.h"
#include "UI/StandardItemModel/ItemDataRoles.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace UICommonMdl;

namespace {

// The outermost pixels of the sample image keep this colour in the tests, so an edge pixel that
// still compares equal shows that recolouring left the ring alone.
const QColor RingColor(0, 0, 255);

// A swatch with a blue ring, a transparent centre pixel and a half transparent one.
QString WriteSwatch(const QTemporaryDir &dir, const QSize &size = QSize(16, 16))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(RingColor);
    // Both loops skip the first and last index, which leaves a ring one pixel wide. At a width of
    // 2 the inner loop runs from 1 to below 1, so nothing turns white and the whole image stays
    // blue.
    for (int y = 1; y < size.height() - 1; ++y) {
        for (int x = 1; x < size.width() - 1; ++x)
            image.setPixelColor(x, y, QColor(255, 255, 255));
    }
    // Index 8 exists only from 9 pixels upwards; a 2 by 10 image skips both special pixels instead
    // of writing outside its bounds.
    if (size.width() > 8 && size.height() > 8) {
        image.setPixelColor(8, 8, QColor(0, 0, 0, 0));
        image.setPixelColor(4, 4, QColor(255, 255, 255, 128));
    }
    const QString strPath = dir.filePath(QStringLiteral("swatch.png"));
    // PNG is lossless and stores alpha, so the exact colour comparisons in the tests hold after
    // the round trip through the file.
    image.save(strPath, "PNG");
    return strPath;
}

// Asks for the icon at 16 by 16, the default size of WriteSwatch, so that coordinates in the
// result match those of the written image.
QImage SwatchImage(const CColorComboBox &combo, int iIndex)
{
    return combo.itemIcon(iIndex).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Checks the colour combo box from the outside: how it tints a swatch image, how entries and their
// ids are stored, how the lock affects mouse and keys, and how the custom entry adds a colour
// through a dialog. Each slot builds its own combo box, so no state passes between tests. Tinting
// tests go through GetColorPixmap or the item icon and compare single pixels. The keyboard tests
// need an active window with focus before any key is sent.
class tst_CColorComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newComboBoxIsEmptyAndUnlocked()
    {
        CColorComboBox combo;
        QCOMPARE(combo.count(), 0);
        // With no entry there is no current id, and 0 is what the getter reports instead.
        QCOMPARE(combo.GetCurrentCheckColorID(), 0);
        // A valid colour alone is not enough: no image has been set here, so there is nothing to
        // tint and the pixmap is null.
        QVERIFY(
            combo.GetColorPixmap({ 1, QStringLiteral("Red"), QStringLiteral("#ff0000") }).isNull());
    }

    void swatchInteriorTakesTheColourKeepingAlpha()
    {
        QTemporaryDir dir;
        CColorComboBox combo;
        combo.SetColorSvg(WriteSwatch(dir));
        const QImage image
            = combo.GetColorPixmap({ 7, QStringLiteral("Red"), QStringLiteral("#FF0000") })
                  .toImage()
                  .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(16, 16));
        // (1, 1) and (14, 14) are the first and last pixels inside the ring of a 16 by 16 image,
        // so a tint area that is off by one shows up here.
        QCOMPARE(image.pixelColor(1, 1), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(14, 14), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(8, 8).alpha(), 0);
        // This pixel was written white with alpha 128. The alpha must survive exactly, while the
        // colour channels may be off by one, because a pixmap can hold premultiplied values that
        // round when converted back.
        const QColor half = image.pixelColor(4, 4);
        QCOMPARE(half.alpha(), 128);
        QVERIFY(half.red() >= 254 && half.green() <= 1 && half.blue() <= 1);
        // Three corners and one point on the left edge, all of them on the one pixel ring that
        // must not be tinted.
        for (const QPoint &ring : { QPoint(0, 0), QPoint(15, 0), QPoint(0, 9), QPoint(15, 15) })
            QCOMPARE(image.pixelColor(ring), RingColor);
    }

    // Two ways of having no usable colour: a null string and a name that QColor cannot parse. Both
    // rows share the same expectations.
    void emptyOrUnknownColourLeavesTheImage_data()
    {
        QTest::addColumn<QString>("color");
        QTest::newRow("empty") << QString();
        QTest::newRow("no colour name") << QStringLiteral("not-a-colour");
    }
    void emptyOrUnknownColourLeavesTheImage()
    {
        QFETCH(QString, color);
        QTemporaryDir dir;
        CColorComboBox combo;
        combo.SetColorSvg(WriteSwatch(dir));
        const QImage image = combo.GetColorPixmap({ 1, QStringLiteral("Plain"), color })
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        // White is what WriteSwatch put there, so an invalid colour must not fall back to black or
        // any other tint.
        QCOMPARE(image.pixelColor(3, 3), QColor(255, 255, 255));
        QCOMPARE(image.pixelColor(0, 0), RingColor);
    }

    // In a 2 by 10 image columns 0 and 1 both belong to the ring, so no interior is left to tint.
    // The pixel in column 1 has to stay blue although red was asked for.
    void imageNarrowerThanThreePixelsStaysAsItIs()
    {
        QTemporaryDir dir;
        CColorComboBox combo;
        combo.SetColorSvg(WriteSwatch(dir, QSize(2, 10)));
        const QImage image
            = combo.GetColorPixmap({ 1, QStringLiteral("Red"), QStringLiteral("red") })
                  .toImage()
                  .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.pixelColor(1, 5), RingColor);
    }

    void svgShapeIsRecolouredToo()
    {
        QTemporaryDir dir;
        const QString strPath = dir.filePath(QStringLiteral("shape.svg"));
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='12' height='12'>"
                   "<rect width='12' height='12' fill='#ffffff'/></svg>");
        // Closing flushes the buffered text to disk; the combo box opens the file by its path and
        // could otherwise find it empty.
        file.close();
        CColorComboBox combo;
        combo.SetColorSvg(strPath);
        const QImage image
            = combo.GetColorPixmap({ 1, QStringLiteral("Green"), QStringLiteral("#00ff00") })
                  .toImage()
                  .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(12, 12));
        QCOMPARE(image.pixelColor(6, 6), QColor(0, 255, 0));
        // The shape is white right up to its border, and the left edge stays white. The untouched
        // ring is thus chosen by position and not by colour.
        QCOMPARE(image.pixelColor(0, 6), QColor(255, 255, 255));
    }

    void entriesAppendInOrderWithTheirIds()
    {
        QTemporaryDir dir;
        CColorComboBox combo;
        combo.SetColorSvg(WriteSwatch(dir));
        // The spy is connected before the first SetColor, because filling an empty combo box
        // already moves the current index from -1 to 0 and that change is counted below.
        QSignalSpy indexChanged(&combo, qOverload<int>(&QComboBox::currentIndexChanged));
        combo.SetColor({ { 11, QStringLiteral("Red"), QStringLiteral("#d94c4c") },
                         { 12, QStringLiteral("Amber"), QStringLiteral("#e0a33a") } });
        // An empty list neither adds nor clears entries: the final count is 2 + 0 + 1 = 3.
        combo.SetColor({});
        combo.SetColor({ { 13, QStringLiteral("Green"), QStringLiteral("#4cb86a") } });
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.itemText(2), QStringLiteral("Green"));
        QCOMPARE(combo.itemData(0, ColorIdRole), QVariant(11));
        QCOMPARE(combo.itemData(2, ColorIdRole), QVariant(13));
        // Without a role itemData reads Qt::UserRole. The id is kept under ColorIdRole, so this
        // one stays empty.
        QVERIFY(!combo.itemData(1).isValid());
        // (5, 5) is an ordinary white pixel of the swatch, clear of the special ones at (4, 4) and
        // (8, 8), so it takes the entry's colour exactly.
        QCOMPARE(SwatchImage(combo, 1).pixelColor(5, 5), QColor(0xe0, 0xa3, 0x3a));
        QCOMPARE(combo.GetCurrentCheckColorID(), 11);
        combo.setCurrentIndex(2);
        QCOMPARE(combo.GetCurrentCheckColorID(), 13);
        // One change from -1 to 0 when the first entries arrive and one from 0 to 2 by
        // setCurrentIndex. Appending the third entry emits nothing.
        QCOMPARE(indexChanged.count(), 2);
    }

    // A path that cannot be loaded costs only the icon; the entry is still added, becomes current
    // and reports its id.
    void missingImageGivesEntriesWithoutSwatches()
    {
        CColorComboBox combo;
        combo.SetColorSvg(QStringLiteral("/nonexistent/swatch.svg"));
        combo.SetColor({ { 3, QStringLiteral("Blue"), QStringLiteral("#3d8ed8") } });
        QCOMPARE(combo.count(), 1);
        QVERIFY(combo.itemIcon(0).pixmap(16, 16).isNull());
        QCOMPARE(combo.GetCurrentCheckColorID(), 3);
    }

    // The lock differs from disabling the widget: the left click no longer opens the list, yet
    // Down still steps from the first entry to the second, which has id 2.
    void lockKeepsClicksFromOpeningButNotKeys()
    {
        QWidget window;
        auto *pLayout = new QVBoxLayout(&window);
        auto *pCombo = new CColorComboBox(&window);
        pLayout->addWidget(pCombo);
        pCombo->SetColor({ { 1, QStringLiteral("Red"), QStringLiteral("red") },
                           { 2, QStringLiteral("Blue"), QStringLiteral("blue") } });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        pCombo->setComboboxEnable(false);
        QTest::mouseClick(pCombo, Qt::LeftButton);
        QVERIFY(!pCombo->view()->isVisible());
        pCombo->setFocus();
        QTest::keyClick(pCombo, Qt::Key_Down);
        QCOMPARE(pCombo->GetCurrentCheckColorID(), 2);

        pCombo->setComboboxEnable(true);
        QTest::mouseClick(pCombo, Qt::LeftButton);
        // Showing the popup may need further event processing, so the check is repeated until it
        // succeeds or times out.
        QTRY_VERIFY(pCombo->view()->isVisible());
        // Closes the popup before the window that owns the combo box is destroyed at the end of
        // the slot.
        pCombo->hidePopup();
    }

    void customEntryIsOffByDefaultAndStaysLast()
    {
        CColorComboBox combo;
        combo.SetColor({ { 1, QStringLiteral("Red"), QStringLiteral("#ff0000") } });
        QVERIFY(!combo.GetCustomColorEnabled());
        QCOMPARE(combo.count(), 1);
        // Setting the property by name also covers its declaration, which a direct call of the
        // setter would miss.
        combo.setProperty("customColorEnabled", true);
        QVERIFY(combo.GetCustomColorEnabled());
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemText(1), QStringLiteral("Custom…"));
        // The new colour goes in front of the custom entry: Blue takes row 1 and the custom entry
        // moves from 1 to 2, while the current index stays at 0.
        combo.SetColor({ { 7, QStringLiteral("Blue"), QStringLiteral("#0000ff") } });
        QCOMPARE(combo.itemText(1), QStringLiteral("Blue"));
        QCOMPARE(combo.itemData(1, ColorIdRole), QVariant(7));
        QCOMPARE(combo.itemText(2), QStringLiteral("Custom…"));
        QCOMPARE(combo.currentIndex(), 0);
        // Only the custom entry is taken out again, so the count drops from 3 to 2 and both
        // colours remain.
        combo.SetCustomColorEnabled(false);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemText(1), QStringLiteral("Blue"));
    }

    void choosingCustomAddsTheAcceptedColour()
    {
        QTemporaryDir dir;
        QWidget window;
        auto *pCombo = new CColorComboBox(&window);
        pCombo->SetColorSvg(WriteSwatch(dir));
        pCombo->SetColor({ { 3, QStringLiteral("Red"), QStringLiteral("#ff0000") },
                           { 9, QStringLiteral("Green"), QStringLiteral("#00ff00") } });
        pCombo->SetCustomColorEnabled(true);
        QVERIFY(ComboTest::FocusInActiveWindow(&window, pCombo));
        QSignalSpy added(pCombo, &CColorComboBox::SignalCustomColorAdded);

        const QColor chosen(0x12, 0xab, 0x34);
        bool bSawDialog = false;
        // Armed before any key is sent, because the dialog opens as a result of the keys and has
        // to be answered while it is up. The lambda works on local variables by reference.
        ComboTest::WhenModalOpens<QColorDialog>(&window, [&](QColorDialog *pDialog) {
            bSawDialog = pDialog->objectName() == QStringLiteral("dlgCustomColor")
                && pDialog->testOption(QColorDialog::DontUseNativeDialog);
            pDialog->setCurrentColor(chosen);
            pDialog->accept();
        });
        // The keyboard reaches the custom entry as it reaches every other one.
        ComboTest::PressKey(Qt::Key_F4);
        QTRY_VERIFY(pCombo->view()->isVisible());
        // End moves to the last row, which is the custom entry, and Return chooses it.
        ComboTest::PressKey(Qt::Key_End);
        ComboTest::PressKey(Qt::Key_Return);
        QTRY_COMPARE(added.count(), 1);
        QVERIFY(bSawDialog);
        // The ids present are 3 and 9, and the new colour gets 10, one above the largest.
        QCOMPARE(added.at(0).at(0).toInt(), 10);
        QCOMPARE(added.at(0).at(1).value<QColor>(), chosen);
        // Two colours and the custom entry make 3 rows; the accepted colour makes 4. It lands in
        // row 2 and becomes current, which pushes the custom entry to row 3.
        QCOMPARE(pCombo->count(), 4);
        QCOMPARE(pCombo->currentIndex(), 2);
        // The entry has no name of its own, so its text is the colour in lower case hexadecimal
        // form.
        QCOMPARE(pCombo->currentText(), QStringLiteral("#12ab34"));
        QCOMPARE(pCombo->GetCurrentCheckColorID(), 10);
        QCOMPARE(pCombo->itemText(3), QStringLiteral("Custom…"));
        QCOMPARE(SwatchImage(*pCombo, 2).pixelColor(5, 5), chosen);
    }

    void cancelledCustomDialogKeepsTheEntryThatWasCurrent()
    {
        QWidget window;
        auto *pCombo = new CColorComboBox(&window);
        pCombo->SetColor({ { 3, QStringLiteral("Red"), QStringLiteral("#ff0000") },
                           { 9, QStringLiteral("Green"), QStringLiteral("#00ff00") } });
        pCombo->SetCustomColorEnabled(true);
        // Starting from row 1 makes the restored index distinguishable from a plain reset to row
        // 0.
        pCombo->setCurrentIndex(1);
        QVERIFY(ComboTest::FocusInActiveWindow(&window, pCombo));
        QSignalSpy added(pCombo, &CColorComboBox::SignalCustomColorAdded);
        bool bRejected = false;
        ComboTest::WhenModalOpens<QColorDialog>(&window, [&](QColorDialog *pDialog) {
            pDialog->reject();
            bRejected = true;
        });
        // On the closed combo box Down steps to the custom entry, which counts as choosing it.
        ComboTest::PressKey(Qt::Key_Down);
        // Proves that the dialog really opened. Without it the checks below would also pass if the
        // key had done nothing.
        QTRY_VERIFY(bRejected);
        QCOMPARE(pCombo->currentIndex(), 1);
        QCOMPARE(pCombo->GetCurrentCheckColorID(), 9);
        QCOMPARE(pCombo->count(), 3);
        QCOMPARE(added.count(), 0);
    }

    void popupListTakesTheKeysAndFirstLetters()
    {
        QWidget window;
        auto *pCombo = new CColorComboBox(&window);
        pCombo->SetColor({ { 1, QStringLiteral("Red"), QStringLiteral("#ff0000") },
                           { 2, QStringLiteral("Green"), QStringLiteral("#00ff00") },
                           { 3, QStringLiteral("Blue"), QStringLiteral("#0000ff") } });
        QVERIFY(ComboTest::FocusInActiveWindow(&window, pCombo));
        ComboTest::PressKey(Qt::Key_F4);
        QTRY_VERIFY(pCombo->view()->isVisible());
        // From row 0 the keys lead to 1, 2 and back to 1, so Return picks Green with id 2.
        ComboTest::PressKey(Qt::Key_Down);
        ComboTest::PressKey(Qt::Key_Down);
        ComboTest::PressKey(Qt::Key_Up);
        ComboTest::PressKey(Qt::Key_Return);
        // The popup has to be closed before the next F4, or the wait for it to open would succeed
        // on the old one.
        QTRY_VERIFY(!pCombo->view()->isVisible());
        QCOMPARE(pCombo->GetCurrentCheckColorID(), 2);
        ComboTest::PressKey(Qt::Key_F4);
        QTRY_VERIFY(pCombo->view()->isVisible());
        // Only Blue starts with this letter, so the list jumps from Green to row 2 and Return
        // reports id 3.
        ComboTest::TypeKeys(QStringLiteral("b"));
        ComboTest::PressKey(Qt::Key_Return);
        QTRY_COMPARE(pCombo->GetCurrentCheckColorID(), 3);
        ComboTest::PressKey(Qt::Key_F4);
        QTRY_VERIFY(pCombo->view()->isVisible());
        // Escape closes the list without choosing, so the id stays 3 and the focus returns to the
        // combo box for further keys.
        ComboTest::PressKey(Qt::Key_Escape);
        QTRY_VERIFY(!pCombo->view()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), pCombo);
        QCOMPARE(pCombo->GetCurrentCheckColorID(), 3);
    }
};

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_CColorComboBox)
#include "tst_ccolorcombobox.moc"
