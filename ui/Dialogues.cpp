/*
 * Gathers the program's modal dialogs behind the global record Dialogues, which holds one callable
 * per kind of dialog. DialoguesQt builds the default callables, each opened over the active
 * window. The Boite* functions always go through Dialogues, so replacing one of its members
 * changes what every caller gets. Messages pass through LignesAffichees first, so that CR line
 * breaks display correctly.
 */
#include "Dialogues.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QInputDialog>
#include <QMessageBox>

namespace korvalo {

namespace {

// The text tables break lines with a lone CR; Qt labels break on LF.
QString LignesAffichees(QString texte) {
  // CR LF is replaced first; otherwise the next step would turn each pair into two line breaks.
  texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return texte;
}

QString TitreOuApplication(const QString& titre) {
  return titre.isEmpty() ? QApplication::applicationName() : titre;
}

}  // namespace

TDialogues DialoguesQt() {
  TDialogues d;
  d.Saisie = [](const QString& titre, const QString& invite, const QString& defaut) {
    bool ok = false;
    const QString texte = QInputDialog::getText(QApplication::activeWindow(), titre, LignesAffichees(invite),
                                                QLineEdit::Normal, defaut, &ok);
    // A cancelled box returns the default text, not the empty string QInputDialog gives.
    return ok ? texte : defaut;
  };
  d.Information = [](const QString& message) {
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(), LignesAffichees(message),
                             QMessageBox::Ok);
  };
  d.Confirmation = [](const QString& titre, const QString& message, TBoutons boutons) {
    const bool ouiNon = boutons == TBoutons::OuiNon;
    const auto oui = ouiNon ? QMessageBox::Yes : QMessageBox::Ok;
    const auto non = ouiNon ? QMessageBox::No : QMessageBox::Cancel;
    // The affirmative button is the default. Closing the box any other way counts as a refusal.
    return QMessageBox::question(QApplication::activeWindow(), TitreOuApplication(titre), LignesAffichees(message),
                                 oui | non, oui) == oui;
  };
  d.Choix = [](const QString& message, const QString& detail, const QString& premier, const QString& second) {
    // The dialog lives on the stack, and the label, text area, buttons and layout are its
    // children, so they go when the lambda returns.
    QDialog boite(QApplication::activeWindow());
    boite.setObjectName(QStringLiteral("DialogueChoix"));
    boite.setWindowTitle(QApplication::applicationName());
    auto* texte = new QLabel(LignesAffichees(message), &boite);
    texte->setWordWrap(true);
    auto* tableau = new QPlainTextEdit(LignesAffichees(detail), &boite);
    tableau->setReadOnly(true);
    tableau->setLineWrapMode(QPlainTextEdit::NoWrap);
    tableau->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics m(tableau->font());
    // At least 72 characters wide and 16 lines tall, so a tabular detail can be read without
    // wrapping.
    tableau->setMinimumSize(m.horizontalAdvance(QLatin1Char('x')) * 72, m.lineSpacing() * 16);
    auto* boutons = new QDialogButtonBox(&boite);
    QPushButton* un = boutons->addButton(premier, QDialogButtonBox::AcceptRole);
    boutons->addButton(second, QDialogButtonBox::RejectRole);
    // Enter picks the first answer.
    un->setDefault(true);
    QObject::connect(boutons, &QDialogButtonBox::accepted, &boite, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &boite, &QDialog::reject);
    auto* rangee = new QVBoxLayout(&boite);
    rangee->addWidget(texte);
    rangee->addWidget(tableau);
    rangee->addWidget(boutons);
    return boite.exec() == QDialog::Accepted;
  };
  return d;
}

// Building this only stores the callables; no dialog exists until one of them is called.
TDialogues Dialogues = DialoguesQt();

QString BoiteSaisie(const QString& titre, const QString& invite, const QString& defaut) {
  return Dialogues.Saisie(titre, invite, defaut);
}

void BoiteInformation(const QString& message) { Dialogues.Information(message); }

bool BoiteConfirmation(const QString& titre, const QString& message, TBoutons boutons) {
  return Dialogues.Confirmation(titre, message, boutons);
}

bool BoiteChoix(const QString& message, const QString& detail, const QString& premier, const QString& second) {
  return Dialogues.Choix(message, detail, premier, second);
}

}  // namespace korvalo
