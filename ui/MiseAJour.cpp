/*
 * Checks whether a newer version exists and fetches the set-up program over HTTP or HTTPS.
 * Transfere runs one GET inside a local event loop, hands each piece of the body to a callback,
 * and aborts when a size, total-time or throughput limit is passed. TelechargeTexte collects the
 * pieces in memory, and TelechargeFichier streams them into a QSaveFile. VerifieDate chains these
 * steps: fetch the date file, compare it with our version, ask the user, download to the desktop
 * behind a temporary indicator button, then ask whether to quit. Each place where the check stops
 * returns its own TIssueMiseAJour value.
 */
#include "MiseAJour.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>

#include "BoutonImage.h"
#include "Dialogues.h"
#include "Textes.h"

#ifndef KORVALO_UPDATE_URL_DEFAUT
#define KORVALO_UPDATE_URL_DEFAUT ""
#endif

namespace korvalo {

bool VersionDifferente(const QByteArray& contenuDistant, const QString& version) {
  // Our version is encoded as UTF-8 before comparing. A server file holding our date followed by a
  // line end is one byte longer, so it counts as different.
  return contenuDistant != version.toUtf8();
}

QString AdresseServeurMiseAJour() {
  // A variable that is set but empty returns an empty address. That overrides the build default,
  // and VerifieDate then returns Sautee.
  if (qEnvironmentVariableIsSet("KORVALO_UPDATE_URL")) return qEnvironmentVariable("KORVALO_UPDATE_URL");
  return QStringLiteral(KORVALO_UPDATE_URL_DEFAUT);
}

namespace {

QString SousAdresse(const QString& base, const char* chemin) {
  QString adresse = base;
  if (!adresse.endsWith(QLatin1Char('/'))) adresse += QLatin1Char('/');
  return adresse + QLatin1String(chemin);
}

}  // namespace

QString AdresseFichierDate(const QString& base) { return SousAdresse(base, "Fichiers_TXT/KorvaloDate.txt"); }

QString AdresseInstallateur(const QString& base) { return SousAdresse(base, "Fichiers_EXE/SetupKorvalo.exe"); }

QString DossierBureau() {
#ifdef Q_OS_WIN
  const QString maison = qEnvironmentVariable("HOMEDRIVE") + qEnvironmentVariable("HOMEPATH");
  // The Windows path is used whenever either variable is non-empty. When both are unset, the
  // standard desktop location is used instead.
  if (!maison.isEmpty()) return QDir::toNativeSeparators(maison + QStringLiteral("\\Desktop\\"));
#endif
  const QString bureau = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  return QDir::toNativeSeparators(bureau + QLatin1Char('/'));
}

namespace {

// True when too few bytes came in the last window: `echantillons` holds
// (time, bytes so far) pairs, one per tick, oldest first.
bool TropLent(std::deque<std::pair<qint64, qint64>>& echantillons, qint64 maintenant, qint64 recus,
              const TLimitesTransfert& l) {
  echantillons.emplace_back(maintenant, recus);
  // Keep one sample at or before the start of the window.
  while (echantillons.size() > 1 && echantillons[1].first <= maintenant - l.FenetreDebitMs) echantillons.pop_front();
  const auto& [debut, recusAuDebut] = echantillons.front();
  // No verdict is given until a full window has passed since the front sample. With a 30000 ms
  // window, the first 30 s can never abort.
  if (maintenant - debut < l.FenetreDebitMs) return false;
  // The rates are compared by cross-multiplying, with no division. For example, 20000 bytes in
  // 30000 ms gives 20,000,000, which is below 1024 × 30000 = 30,720,000, so the transfer is too
  // slow.
  return (recus - recusAuDebut) * 1000 < l.DebitMinimal * (maintenant - debut);
}

// A body is whole when its length was announced and met, or when its framing
// tells where it ends (chunks, HTTP/2 streams); a body that simply stops with
// the connection cannot be told from one cut short.
bool LongueurVerifiee(const QNetworkReply& reponse, qint64 recus) {
  bool annonceeLisible = false;
  const qint64 annoncee = reponse.header(QNetworkRequest::ContentLengthHeader).toLongLong(&annonceeLisible);
  // An announced length must match the received count exactly. A readable header with a different
  // count fails even when the body is otherwise complete.
  if (annonceeLisible) return annoncee == recus;
  if (reponse.rawHeader("Transfer-Encoding").toLower().contains("chunked")) return true;
  return reponse.attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
}

// One GET, handing each piece of the body to `recoit` (false: stop, failure).
// Succeeds only for a 2xx status with the whole body, within the limits.
bool Transfere(const QUrl& adresse, const TLimitesTransfert& limites,
               const std::function<bool(const QByteArray&)>& recoit) {
  if (!adresse.isValid()) return false;
  const QString schema = adresse.scheme().toLower();
  // Any other scheme fails before a request is made.
  if (schema != QLatin1String("http") && schema != QLatin1String("https")) return false;

  QNetworkAccessManager client;
  QNetworkRequest requete(adresse);
  // Redirects are followed unless one would go from HTTPS to HTTP.
  requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  // The cache is bypassed, so the date always comes from the server.
  requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  // A body sent as it is stored, so its length can be checked against the header.
  requete.setRawHeader("Accept-Encoding", "identity");
  requete.setTransferTimeout(limites.InactiviteMs);
  // Because reponse is declared after client, it is destroyed first: the reply is deleted before
  // its manager.
  const std::unique_ptr<QNetworkReply> reponse(client.get(requete));

  QEventLoop boucle;
  // refuse records an abort made here, as opposed to a network error. abort() also emits finished,
  // which ends the loop.
  bool refuse = false;
  qint64 recus = 0;
  auto abandonne = [&] {
    refuse = true;
    reponse->abort();
  };
  auto prend = [&] {
    const QByteArray morceau = reponse->readAll();
    // Once refused, later pieces are dropped, so recoit never sees data after an abort.
    if (morceau.isEmpty() || refuse) return;
    recus += morceau.size();
    // The size limit is checked on the running total before the piece is handed on, so the piece
    // that passes the limit is never delivered.
    if (recus > limites.TailleMax || !recoit(morceau)) abandonne();
  };
  // The reply is the context object, so these connections end when the reply is deleted.
  QObject::connect(reponse.get(), &QNetworkReply::readyRead, reponse.get(), prend);
  QObject::connect(reponse.get(), &QNetworkReply::finished, &boucle, &QEventLoop::quit);

  // Bytes that trickle in reset the inactivity time-out; these do not.
  QTimer total;
  total.setSingleShot(true);
  QObject::connect(&total, &QTimer::timeout, reponse.get(), abandonne);
  if (limites.TotalMs > 0) total.start(limites.TotalMs);
  QTimer debit;
  QElapsedTimer montre;
  std::deque<std::pair<qint64, qint64>> echantillons;
  QObject::connect(&debit, &QTimer::timeout, reponse.get(), [&] {
    if (!refuse && TropLent(echantillons, montre.elapsed(), recus, limites)) abandonne();
  });
  if (limites.DebitMinimal > 0 && limites.FenetreDebitMs > 0) {
    montre.start();
    // The (0, 0) sample makes the first window measure from the start of the transfer.
    echantillons.emplace_back(0, 0);
    // The tick is a tenth of the window, kept within 1..1000 ms. A 30000 ms window gives 1000 ms
    // ticks, and a 5 ms window gives 1 ms.
    debit.start(std::clamp(limites.FenetreDebitMs / 10, 1, 1000));
  }

  // A reply that has already finished, such as an immediate error, skips the loop. While the loop
  // runs, user input is not processed.
  if (!reponse->isFinished()) boucle.exec(QEventLoop::ExcludeUserInputEvents);
  // The timers are stopped so that neither can fire after the loop has ended.
  total.stop();
  debit.stop();
  if (refuse || reponse->error() != QNetworkReply::NoError) return false;
  // This reads the bytes that arrived together with finished and no readyRead. They can still pass
  // the size limit or be refused.
  prend();
  if (refuse) return false;

  const int statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // A reply with no HTTP status reads as 0 and fails here, as does any non-2xx status, whatever
  // its body.
  if (statut < 200 || statut > 299) return false;
  return LongueurVerifiee(*reponse, recus);
}

}  // namespace

bool TelechargeTexte(const QUrl& adresse, QByteArray& contenu, const TLimitesTransfert& limites) {
  QByteArray recu;
  const bool reussi = Transfere(adresse, limites, [&](const QByteArray& morceau) {
    recu += morceau;
    return true;
  });
  // contenu is written only on success and is otherwise left as it was. The default TailleMax of
  // the limits caps the size.
  if (reussi) contenu = recu;
  return reussi;
}

bool TelechargeFichier(const QUrl& adresse, const QString& chemin, const TLimitesTransfert& limites) {
  // QSaveFile writes beside the target and renames on commit; dropped
  // uncommitted, it removes its temporary file.
  QSaveFile fichier(chemin);
  if (!fichier.open(QIODevice::WriteOnly)) return false;
  const bool reussi = Transfere(adresse, limites, [&](const QByteArray& morceau) {
    // A short write returns false, which aborts the transfer.
    return fichier.write(morceau) == morceau.size();
  });
  if (!reussi) {
    fichier.cancelWriting();
    return false;
  }
  return fichier.commit();
}

QPushButton* AfficheTelechargement(const TContexteMiseAJour& c) {
  if (c.Fenetre == nullptr) return nullptr;
  auto* indicateur = new QPushButton(c.Fenetre);
  indicateur->setObjectName(NomIndicateurTelechargement);
  // The button is centred on the screen size from the context, not on the window. On a 1024 × 768
  // screen its top-left corner is (430, 352).
  indicateur->setGeometry(c.LargeurEcran / 2 - 82, c.HauteurEcran / 2 - 32, 164, 65);
  // NoFocus keeps keyboard focus where it was.
  indicateur->setFocusPolicy(Qt::NoFocus);
  const QPixmap image = ImageBouton(c.DossierImages + QStringLiteral("email.bmp"));
  // When email.bmp cannot be loaded, the button is shown without an icon.
  if (!image.isNull()) {
    indicateur->setIcon(QIcon(image));
    indicateur->setIconSize(image.size());
  }
  QPalette palette = indicateur->palette();
  palette.setColor(QPalette::Button, palette.color(QPalette::ToolTipBase));
  palette.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
  indicateur->setPalette(palette);
  indicateur->setAutoFillBackground(true);
  QFont police(QStringLiteral("times new roman"));
  police.setPixelSize(15);
  indicateur->setFont(police);
  indicateur->show();
  indicateur->raise();
  c.Fenetre->repaint();
  return indicateur;
}

TIssueMiseAJour VerifieDate(const TContexteMiseAJour& c) {
  if (c.AdresseServeur.isEmpty()) return TIssueMiseAJour::Sautee;

  QByteArray date;
  // The date fetch keeps the default 64 KiB size cap, sets no throughput limit, and adds a total
  // deadline.
  TLimitesTransfert limitesDate;
  limitesDate.InactiviteMs = c.DelaiInactiviteMs;
  limitesDate.TotalMs = c.DelaiTotalDateMs;
  if (!TelechargeTexte(QUrl(AdresseFichierDate(c.AdresseServeur)), date, limitesDate))
    return TIssueMiseAJour::EchecDate;
  if (!VersionDifferente(date, c.Version)) return TIssueMiseAJour::AJour;
  // The download needs the user's Yes. No returns Refusee, and nothing is fetched.
  if (!BoiteConfirmation(QString(), QString::fromUtf8(TextesDe(c.Langue).AvisMiseAJour), TBoutons::OuiNon))
    return TIssueMiseAJour::Refusee;

  TLimitesTransfert limitesInstallateur;
  limitesInstallateur.InactiviteMs = c.DelaiInactiviteMs;
  limitesInstallateur.DebitMinimal = c.DebitMinimalInstallateur;
  limitesInstallateur.FenetreDebitMs = c.FenetreDebitMs;
  limitesInstallateur.TailleMax = TAILLE_MAX_INSTALLATEUR;
  // The unique_ptr owns the indicator, which is null when no window was given.
  std::unique_ptr<QPushButton> indicateur(AfficheTelechargement(c));
  const bool telechargee = TelechargeFichier(QUrl(AdresseInstallateur(c.AdresseServeur)),
                                             c.DossierBureau + QStringLiteral("SetupKorvalo.exe"), limitesInstallateur);
  // The indicator is deleted before the repaint, so its area is redrawn without it.
  indicateur.reset();
  if (c.Fenetre != nullptr) c.Fenetre->repaint();
  if (!telechargee) return TIssueMiseAJour::EchecTelechargement;

  const TTextes& textes = TextesDe(c.Langue);
  const QString fin = QString::fromStdString(std::string(textes.FinTelechargement) + "\r" + textes.FermezProgramme + "\r" +
                                             textes.LancezInstallation);
  // When the user answers No, the file stays on the desktop and the program goes on.
  if (!BoiteConfirmation(QString(), fin, TBoutons::OuiNon)) return TIssueMiseAJour::Telechargee;
  // The message loop has not started yet: a direct quit would be lost.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
  return TIssueMiseAJour::FermetureDemandee;
}

}  // namespace korvalo
