// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyLineEdit.h"

#include <QFileDialog>

#include <memory>

class QToolButton;

namespace UICommonMdl {

class FyLineEditWithDirButtonPrivate;

/** A path line edit with a folder button that fills it from a file or directory dialog. */
class UICOMMONMODULE_EXPORT FyLineEditWithDirButton : public FyGUI::FyLineEdit
{
    Q_OBJECT
public:
    /** Other values make the folder button do nothing. */
    enum DialogType_e : int { OpenFileDialog = 0, SaveFileDialog = 1, DirectoryDialog = 2 };

    /** Creates an empty edit whose folder button opens a file dialog. */
    explicit FyLineEditWithDirButton(QWidget *parent = nullptr);
    ~FyLineEditWithDirButton() override;

    /** Chooses the dialog the folder button runs. */
    void SetDialogType(DialogType_e eType);
    /** Sets the caption, start folder and filter of the open-file dialog; keeps the dialog type. */
    void SetOpenFile(const QString &strCaption, const QString &strDir, const QString &strFilter);
    /** Sets the caption, start folder and filter of the save-file dialog; keeps the dialog type. */
    void SetSaveFile(const QString &strCaption, const QString &strDir, const QString &strFilter);
    /** Sets the caption, start folder and option of the directory dialog; keeps the dialog type. */
    void SetSelectDirectory(const QString &strCaption, const QString &strDir,
                            QFileDialog::Option eOption);

protected:
    void resizeEvent(QResizeEvent *pEvent) override;
    /**
     * Runs the dialog of eType (0 to 2) and returns the chosen path, empty when cancelled.
     * The file dialogs take the filter, the directory dialog the options.
     */
    virtual QString ExecDialog(DialogType_e eType, const QString &strCaption, const QString &strDir,
                               const QString &strFilter, QFileDialog::Options options);

private Q_SLOTS:
    void onDirButtonClicked();

private:
    Q_DISABLE_COPY(FyLineEditWithDirButton)

    const std::unique_ptr<FyLineEditWithDirButtonPrivate> d;
};

} // namespace UICommonMdl
