// The update check against a small HTTP server on 127.0.0.1 run by the test
// itself, with the questions answered by script. HOME (and HOMEDRIVE /
// HOMEPATH) point at a temporary folder whose Desktop receives the download.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QFile>
#include <QHostAddress>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Dialogues.h"
#include "MiseAJour.h"
#include "Textes.h"

namespace korvalo {
namespace {

// The tests run VerifieDate against TServeur, a local HTTP server. Its routes map a request path
// to a TRoute giving the status, the body and how the body is sent, and the server records every
// requested path in demandes. The fixture replaces Dialogues.Confirmation with a script that takes
// its answers from reponses and records each question, so every test states in advance which
// answers it gives. Tests then check the returned TIssueMiseAJour, the questions, the requests,
// the Desktop under Maison and the download indicator found by name. main must set Maison and the
// environment before the tests run.
QTemporaryDir* Maison = nullptr;  // the HOME of the whole test program

// What the server does for one path.
struct TRoute {
  // Goutte: the announced body, `pas` bytes every `intervalleMs`;
  // SansLongueur: no Content-Length, the body then the connection closed;
  // Morceaux: the body in chunks.
  enum Mode { Complet, Coupe, Muet, Goutte, SansLongueur, Morceaux } mode = Complet;
  // Sent as the status code of the reply; the reason phrase is always "Statut".
  int statut = 200;
  QByteArray corps;
  std::function<void()> aLaDemande;  // runs when the request arrives
  // Read only in Goutte mode: pas 10 with intervalleMs 50 sends 200 bytes per second.
  int pas = 1, intervalleMs = 100;
};

// Answers GET requests by path; unknown paths get a 404.
class TServeur {
 public:
  TServeur() {
    // Port 0 lets the system pick a free port; Base reads it back with serverPort.
    EXPECT_TRUE(serveur_.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&serveur_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = serveur_.nextPendingConnection()) {
        // The socket is the context object, so this connection goes away with the socket.
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Lit(s); });
      }
    });
  }
  QString Base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serveur_.serverPort()); }
  std::map<QByteArray, TRoute> routes;
  std::vector<QByteArray> demandes;

 private:
  // Bytes are gathered per socket until the blank line that ends the headers; a request body is
  // ignored. The path is the second word of the request line: "GET /Fichiers_TXT/KorvaloDate.txt
  // HTTP/1.1" gives "/Fichiers_TXT/KorvaloDate.txt".
  void Lit(QTcpSocket* s) {
    QByteArray& tampon = tampons_[s];
    tampon += s->readAll();
    const int fin = tampon.indexOf("\r\n\r\n");
    if (fin < 0) return;
    const QList<QByteArray> ligne = tampon.left(tampon.indexOf("\r\n")).split(' ');
    // Emptied so that a later request on the same socket is read from its start.
    tampon.clear();
    // A request line with no space gives an empty path, which matches no route unless one was set
    // for it.
    const QByteArray chemin = ligne.size() > 1 ? ligne[1] : QByteArray();
    // Recorded before routing, so requests that get a 404 are counted as well.
    demandes.push_back(chemin);
    const auto it = routes.find(chemin);
    if (it == routes.end()) {
      s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
      s->disconnectFromHost();
      return;
    }
    const TRoute& r = it->second;
    // Runs before any byte of the reply is written, so the client is still waiting; tests use this
    // to look at the indicator while the download is under way.
    if (r.aLaDemande) r.aLaDemande();
    if (r.mode == TRoute::Muet) return;  // keeps the connection open, says nothing
    QByteArray tete = "HTTP/1.1 " + QByteArray::number(r.statut) + " Statut\r\nContent-Type: application/octet-stream\r\n";
    if (r.mode == TRoute::Morceaux) {
      s->write(tete + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
      // Chunks of at most 1000 bytes, each with its size in hex: 1000 is written "3e8", so a
      // 300000-byte body makes 300 chunks before the closing "0" chunk.
      for (qsizetype i = 0; i < r.corps.size(); i += 1000) {
        const QByteArray morceau = r.corps.mid(i, 1000);
        s->write(QByteArray::number(morceau.size(), 16) + "\r\n" + morceau + "\r\n");
      }
      s->write("0\r\n\r\n");
      s->disconnectFromHost();
      return;
    }
    // SansLongueur leaves out Content-Length, so only the closing of the connection marks the end
    // of the body.
    if (r.mode != TRoute::SansLongueur) tete += "Content-Length: " + QByteArray::number(r.corps.size()) + "\r\n";
    tete += "Connection: close\r\n\r\n";
    s->write(tete);
    if (r.mode == TRoute::Goutte) {
      // The timer is a child of the socket and stops with it; r is copied into the lambda, so
      // later changes to the route do not reach a reply already under way.
      auto* goutte = new QTimer(s);
      auto envoyes = std::make_shared<qsizetype>(0);
      QObject::connect(goutte, &QTimer::timeout, s, [s, r, envoyes] {
        // Once the whole body is out, nothing more is written and the server does not close the
        // connection.
        if (*envoyes >= r.corps.size()) return;
        s->write(r.corps.mid(*envoyes, r.pas));
        *envoyes += r.pas;
      });
      goutte->start(r.intervalleMs);
      return;
    }
    // Coupe announces the full length but sends only the first half, for example 150000 of 300000
    // bytes, then closes.
    s->write(r.mode == TRoute::Coupe ? r.corps.left(r.corps.size() / 2) : r.corps);
    s->disconnectFromHost();
  }
  QTcpServer serveur_;
  std::map<QTcpSocket*, QByteArray> tampons_;
};

// One recorded call to the scripted Confirmation.
struct TQuestion {
  QString titre, message;
  TBoutons boutons;
};

class MiseAJour : public ::testing::Test {
 public:  // the cases of a table prepare the fixture
  void SetUp() override {
    bureau = Maison->path() + "/Desktop";
    // Maison lasts for the whole program, so the Desktop is emptied here and every test starts
    // with none of its files.
    QDir(bureau).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(bureau));
    fenetre = std::make_unique<QWidget>();
    fenetre->resize(1024, 768);
    // Shown, so that the indicator placed on it can report isVisible.
    fenetre->show();
    Dialogues.Confirmation = [this](const QString& titre, const QString& message, TBoutons boutons) {
      questions.push_back({titre, message, boutons});
      // More questions than answers fails the test and answers No.
      if (reponses.empty()) {
        ADD_FAILURE() << "unexpected question: " << message.toStdString();
        return false;
      }
      const bool oui = reponses.front();
      reponses.pop_front();
      return oui;
    };
    contexte.Fenetre = fenetre.get();
    contexte.LargeurEcran = 1024;
    contexte.HauteurEcran = 768;
    contexte.DossierImages = KORVALO_SOURCE_DIR "/Images/XGA/";
    // The date the served date file is compared against; "14-02-2024" counts as up to date.
    contexte.Version = "14-02-2024";
    // serveur is a member built before SetUp runs, so its port is already known.
    contexte.AdresseServeur = serveur.Base();
    contexte.DossierBureau = DossierBureau();
    // A generous default; cases that expect a silent server lower it to 300 ms to stay quick.
    contexte.DelaiInactiviteMs = 10000;
  }
  // Puts back the real dialogs so the scripted lambda, which captures this, is not called after
  // the fixture is gone.
  void TearDown() override { Dialogues = DialoguesQt(); }

  // operator[] creates the route if needed, with the Complet mode and status 200.
  void ServeurAnnonce(const QByteArray& date) { serveur.routes["/Fichiers_TXT/KorvaloDate.txt"].corps = date; }
  // Returns a reference, so a test can replace the whole TRoute at once.
  TRoute& Installateur() { return serveur.routes["/Fichiers_EXE/SetupKorvalo.exe"]; }
  QStringList FichiersDuBureau() const {
    // Hidden and system files are listed too, so no leftover file of a download goes unseen.
    return QDir(bureau).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }
  QPushButton* Indicateur() const { return fenetre->findChild<QPushButton*>(NomIndicateurTelechargement); }

  TServeur serveur;
  std::unique_ptr<QWidget> fenetre;
  TContexteMiseAJour contexte;
  std::deque<bool> reponses;
  std::vector<TQuestion> questions;
  QString bureau;
};

QByteArray CorpsInstallateur() {
  QByteArray corps;
  // 300000 bytes that cycle from 'A' to 'W', so a shifted or cut copy does not compare equal.
  for (int i = 0; i < 300000; ++i) corps += char('A' + i % 23);
  return corps;
}

TEST(MiseAJourComparaison, ToutLeContenuCompteOctetPourOctet) {
  EXPECT_FALSE(VersionDifferente("14-02-2024", "14-02-2024"));
  // Any byte counts: a trailing "\r\n" or "\n", a leading space, an empty file or a missing digit
  // all make the dates differ.
  for (const char* autre : {"14-02-2024\r\n", "14-02-2024\n", " 14-02-2024", "15-02-2024", "", "14-02-202"})
    EXPECT_TRUE(VersionDifferente(autre, "14-02-2024")) << autre;
}

TEST(MiseAJourAdresses, LeServeurVientDeLEnvironnementQuiPrimeEtVideVeutDireSansVerification) {
  // The environment variable wins over the built-in address; once it is set empty, a default
  // context gives Sautee.
  qputenv("KORVALO_UPDATE_URL", "http://exemple.invalid/base/");
  EXPECT_EQ(AdresseServeurMiseAJour(), "http://exemple.invalid/base/");
  qputenv("KORVALO_UPDATE_URL", "");
  EXPECT_EQ(AdresseServeurMiseAJour(), "");
  TContexteMiseAJour c;
  EXPECT_EQ(VerifieDate(c), TIssueMiseAJour::Sautee);
  qunsetenv("KORVALO_UPDATE_URL");
  // With the variable unset, the address is the one the build supplies as
  // KORVALO_UPDATE_URL_ATTENDUE.
  EXPECT_EQ(AdresseServeurMiseAJour(), KORVALO_UPDATE_URL_ATTENDUE);

  EXPECT_EQ(AdresseFichierDate("http://h/k/"), "http://h/k/Fichiers_TXT/KorvaloDate.txt");
  // A base with or without its trailing slash gives the same address.
  EXPECT_EQ(AdresseFichierDate("http://h/k"), "http://h/k/Fichiers_TXT/KorvaloDate.txt");
  EXPECT_EQ(AdresseInstallateur("http://h/"), "http://h/Fichiers_EXE/SetupKorvalo.exe");
}

TEST(MiseAJourAdresses, LeBureauSuitLeDossierPersonnel) {
  // Built from HOME, which main points at Maison; the path uses native separators and ends with a
  // separator.
  EXPECT_EQ(DossierBureau(), QDir::toNativeSeparators(Maison->path() + "/Desktop/"));
}

TEST_F(MiseAJour, MemeDateAucuneQuestion) {
  ServeurAnnonce("14-02-2024");
  // With equal dates only the date file is requested and nothing is asked.
  EXPECT_EQ(VerifieDate(contexte), TIssueMiseAJour::AJour);
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(serveur.demandes, std::vector<QByteArray>{"/Fichiers_TXT/KorvaloDate.txt"});
}

TEST_F(MiseAJour, UneFinDeLigneSuffitPourProposerLaMiseAJourEtNonNeTelechargeRien) {
  // The trailing "\r\n" alone is enough to make the dates differ.
  ServeurAnnonce("14-02-2024\r\n");
  Installateur().corps = CorpsInstallateur();
  reponses = {false};
  EXPECT_EQ(VerifieDate(contexte), TIssueMiseAJour::Refusee);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].message, QString::fromUtf8(TextesDe(Idiome::Francais).AvisMiseAJour));
  EXPECT_TRUE(questions[0].message.startsWith("Une version plus récente")) << "French at start";
  EXPECT_EQ(questions[0].boutons, TBoutons::OuiNon);
  EXPECT_TRUE(questions[0].titre.isEmpty());
  // Only the date request was made: the installer is never fetched after No.
  EXPECT_EQ(serveur.demandes.size(), 1u) << "no download after No";
  EXPECT_EQ(Indicateur(), nullptr);
  EXPECT_TRUE(FichiersDuBureau().isEmpty());
}

TEST_F(MiseAJour, OuiPuisNonLaisseLInstallateurSurLeBureauEtRetireLIndicateur) {
  ServeurAnnonce("01-03-2025");
  const QByteArray corps = CorpsInstallateur();
  Installateur().corps = corps;
  bool indicateurVu = false;
  Installateur().aLaDemande = [&] {
    const QPushButton* i = Indicateur();
    ASSERT_NE(i, nullptr);
    indicateurVu = i->isVisible();
    // Centred 164 by 65 on the 1024 by 768 screen: x = 512 - 82 = 430 and y = 384 - 32 = 352.
    EXPECT_EQ(i->geometry(), QRect(1024 / 2 - 82, 768 / 2 - 32, 164, 65));
    EXPECT_FALSE(i->icon().isNull()) << "email.bmp";
    EXPECT_TRUE(i->text().isEmpty());
  };
  reponses = {true, false};
  contexte.Langue = Idiome::Anglais;
  EXPECT_EQ(VerifieDate(contexte), TIssueMiseAJour::Telechargee);
  EXPECT_TRUE(indicateurVu);
  EXPECT_EQ(Indicateur(), nullptr);
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[1].message,
            QStringLiteral("UpLoading terminated\rClose this program.\rAnd lauch SetupKorvalo.exe which is on your desktop."));
  EXPECT_EQ(questions[0].message, QString::fromUtf8(TextesDe(Idiome::Anglais).AvisMiseAJour));
  EXPECT_EQ(questions[1].boutons, TBoutons::OuiNon);
  EXPECT_EQ(FichiersDuBureau(), QStringList{"SetupKorvalo.exe"});
  QFile f(bureau + "/SetupKorvalo.exe");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), corps);
}

TEST_F(MiseAJour, OuiDeuxFoisTermineLeProgrammeDesQueLaBouclePrincipaleTourne) {
  ServeurAnnonce("01-03-2025");
  Installateur().corps = "MZ petit installateur";
  reponses = {true, true};
  // Two Yes answers ask for the program to close; the quit is posted and takes effect once the
  // event loop runs.
  EXPECT_EQ(VerifieDate(contexte), TIssueMiseAJour::FermetureDemandee);
  EXPECT_TRUE(QFile::exists(bureau + "/SetupKorvalo.exe"));
  // Were the quit lost, the loop would run until this guard ends it with 99.
  QTimer garde;
  garde.setSingleShot(true);
  // After 30 s the guard ends the loop with 99, which fails the check below.
  QObject::connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  garde.start(30000);
  // 0 shows that the quit posted by VerifieDate reached the event loop.
  EXPECT_EQ(QCoreApplication::exec(), 0);
}

// The check gives up without a word when the date cannot be fetched.
TEST_F(MiseAJour, SansDateRienNeSeVoit) {
  // Each case adjusts the fixture after the loop has reset the server and the context.
  struct Cas {
    const char* nom;
    std::function<void(MiseAJour&)> prepare;
  };
  const std::vector<Cas> cas = {
      {"404", [](MiseAJour&) {}},
      {"500", [](MiseAJour& t) {
         t.ServeurAnnonce("01-03-2025");
         t.serveur.routes["/Fichiers_TXT/KorvaloDate.txt"].statut = 500;
       }},
      {"server down", [](MiseAJour& t) {
         QTcpServer libre;
         ASSERT_TRUE(libre.listen(QHostAddress::LocalHost, 0));
         // libre closes when the lambda returns, so nothing listens on that port and the
         // connection is refused.
         t.contexte.AdresseServeur = QStringLiteral("http://127.0.0.1:%1/").arg(libre.serverPort());
       }},
      {"never answers", [](MiseAJour& t) {
         t.ServeurAnnonce("01-03-2025");
         t.serveur.routes["/Fichiers_TXT/KorvaloDate.txt"].mode = TRoute::Muet;
         // Muet keeps the connection open, so only the 300 ms inactivity time-out ends the wait.
         t.contexte.DelaiInactiviteMs = 300;
       }},
      {"cut short", [](MiseAJour& t) {
         t.ServeurAnnonce("01-03-2025 and a long tail that is cut in the middle");
         t.serveur.routes["/Fichiers_TXT/KorvaloDate.txt"].mode = TRoute::Coupe;
       }},
      {"not http", [](MiseAJour& t) { t.contexte.AdresseServeur = "file:///etc/"; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Reset on every pass because prepare changes the routes, the address and the delay.
    serveur.routes.clear();
    contexte.AdresseServeur = serveur.Base();
    contexte.DelaiInactiviteMs = 10000;
    c.prepare(*this);
    EXPECT_EQ(VerifieDate(contexte), TIssueMiseAJour::EchecDate);
    // questions is never cleared in this loop, so it stays empty only if no case asks anything.
    EXPECT_TRUE(questions.empty());
  }
}

// A failed download leaves nothing on the desktop, and no indicator.
TEST_F(MiseAJour, UnTelechargementRateNeLaisseAucunFichier) {
  struct Cas {
    const char* nom;
    TRoute::Mode mode;
    int statut;
  };
  for (const Cas& c : {Cas{"cut in the middle", TRoute::Coupe, 200}, Cas{"never answers", TRoute::Muet, 200},
                       Cas{"404", TRoute::Complet, 404}}) {
    SCOPED_TRACE(c.nom);
    // Each case answers one question, so the list is cleared to count it alone.
    questions.clear();
    ServeurAnnonce("01-03-2025");
    // In order: mode, status, body and no aLaDemande; pas and intervalleMs keep their defaults.
    Installateur() = TRoute{c.mode, c.statut, CorpsInstallateur(), {}};
    // Muet never answers, so a 300 ms inactivity time-out ends that case quickly.
    contexte.DelaiInactiviteMs = c.mode == TRoute::Muet ? 300 : 10000;
    reponses = {true};
    EXPECT_EQ(VerifieDate(contexte), TIssueMiseAJour::EchecTelechargement);
    EXPECT_EQ(questions.size(), 1u) << "no second question after a failed download";
    EXPECT_EQ(Indicateur(), nullptr);
    EXPECT_TRUE(FichiersDuBureau().isEmpty()) << FichiersDuBureau().join(", ").toStdString();
  }
}

TEST_F(MiseAJour, UnEchecGardeLInstallateurPrecedentIntact) {
  {
    QFile ancien(bureau + "/SetupKorvalo.exe");
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    // A complete earlier installer, which the failed download must leave as it is.
    ancien.write("ancien installateur complet");
  }
  ServeurAnnonce("01-03-2025");
  Installateur() = TRoute{TRoute::Coupe, 200, CorpsInstallateur(), {}};
  reponses = {true};
  EXPECT_EQ(VerifieDate(contexte), TIssueMiseAJour::EchecTelechargement);
  EXPECT_EQ(FichiersDuBureau(), QStringList{"SetupKorvalo.exe"});
  QFile f(bureau + "/SetupKorvalo.exe");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "ancien installateur complet");
}

TEST_F(MiseAJour, SansBureauLeTelechargementEchoueEnSilence) {
  // Without its Desktop folder the download fails, and the folder must not be created.
  ASSERT_TRUE(QDir(bureau).removeRecursively());
  ServeurAnnonce("01-03-2025");
  Installateur().corps = "MZ";
  reponses = {true};
  EXPECT_EQ(VerifieDate(contexte), TIssueMiseAJour::EchecTelechargement);
  EXPECT_EQ(Indicateur(), nullptr);
  EXPECT_FALSE(QDir(bureau).exists()) << "the desktop is not created for us";
}

// A server that sends a byte now and then never lets the inactivity time-out
// run out: the date file has a deadline of its own.
TEST_F(MiseAJour, UneDateAuCompteGouttesAbandonneAuDelai) {
  // 2000 bytes sent one at a time every 50 ms would take 100 s. Each byte comes well inside the
  // 1000 ms inactivity time-out, so only the 1500 ms total deadline on the date file stops it.
  ServeurAnnonce(QByteArray(2000, '1'));
  TRoute& date = serveur.routes["/Fichiers_TXT/KorvaloDate.txt"];
  date.mode = TRoute::Goutte;
  date.intervalleMs = 50;
  contexte.DelaiInactiviteMs = 1000;
  contexte.DelaiTotalDateMs = 1500;
  QElapsedTimer montre;
  montre.start();
  EXPECT_EQ(VerifieDate(contexte), TIssueMiseAJour::EchecDate);
  // The outcome must come between 1400 ms and 2500 ms: near the deadline, and not long after it.
  EXPECT_LT(montre.elapsed(), contexte.DelaiTotalDateMs + 1000);
  EXPECT_GE(montre.elapsed(), contexte.DelaiTotalDateMs - 100);
  EXPECT_TRUE(questions.empty());
}

// The set-up program fails when it averages less than the minimal rate over
// the window, and leaves nothing behind; a slow start that catches up passes.
TEST_F(MiseAJour, UnInstallateurTropLentEchoue) {
  struct Cas {
    const char* nom;
    int pas, intervalleMs;
    TIssueMiseAJour issue;
  };
  // 10 bytes every 50 ms is 200 B/s, under the 1024 B/s minimum. 2000 bytes every 50 ms sends the
  // 40000 bytes in 20 ticks, about one second.
  for (const Cas& c : {Cas{"10 bytes every 50 ms: 200 B/s", 10, 50, TIssueMiseAJour::EchecTelechargement},
                       Cas{"2000 bytes every 50 ms: 40 kB/s", 2000, 50, TIssueMiseAJour::Telechargee}}) {
    SCOPED_TRACE(c.nom);
    questions.clear();
    ServeurAnnonce("01-03-2025");
    Installateur() = TRoute{TRoute::Goutte, 200, QByteArray(40000, 'x'), {}, c.pas, c.intervalleMs};
    contexte.DelaiInactiviteMs = 1000;
    contexte.DebitMinimalInstallateur = 1024;
    contexte.FenetreDebitMs = 600;
    // A success asks a second question, answered No here so the program does not close.
    reponses = c.issue == TIssueMiseAJour::Telechargee ? std::deque<bool>{true, false} : std::deque<bool>{true};
    QElapsedTimer montre;
    montre.start();
    EXPECT_EQ(VerifieDate(contexte), c.issue);
    if (c.issue == TIssueMiseAJour::EchecTelechargement) {
      // The slow case must fail within the 600 ms window plus one second.
      EXPECT_LT(montre.elapsed(), contexte.FenetreDebitMs + 1000);
      EXPECT_TRUE(FichiersDuBureau().isEmpty()) << FichiersDuBureau().join(", ").toStdString();
    } else {
      EXPECT_EQ(FichiersDuBureau(), QStringList{"SetupKorvalo.exe"});
      // Removed so the Desktop is empty again after this case.
      QFile::remove(bureau + "/SetupKorvalo.exe");
    }
  }
}

// Without Content-Length nor chunks a body cut short looks complete: it is
// refused, and the earlier set-up program stays. Chunks tell their end.
TEST_F(MiseAJour, UnCorpsDontLaLongueurNeSeVerifiePasEstRefuse) {
  {
    QFile ancien(bureau + "/SetupKorvalo.exe");
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    ancien.write("ancien installateur complet");
  }
  ServeurAnnonce("01-03-2025");
  // Without Content-Length the half-sent body cannot be told from a complete one, so it is refused
  // and the earlier file is kept.
  Installateur() = TRoute{TRoute::SansLongueur, 200, CorpsInstallateur(), {}};
  reponses = {true};
  EXPECT_EQ(VerifieDate(contexte), TIssueMiseAJour::EchecTelechargement);
  QFile f(bureau + "/SetupKorvalo.exe");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "ancien installateur complet");
  f.close();

  questions.clear();
  const QByteArray corps = CorpsInstallateur();
  // Chunked transfer marks its own end, so the same body is accepted and replaces the earlier
  // file.
  Installateur() = TRoute{TRoute::Morceaux, 200, corps, {}};
  reponses = {true, false};
  contexte.Langue = Idiome::Anglais;
  EXPECT_EQ(VerifieDate(contexte), TIssueMiseAJour::Telechargee);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), corps);
}

TEST_F(MiseAJour, LIndicateurMontreEmailSansSonFond) {
  ServeurAnnonce("01-03-2025");
  Installateur().corps = "MZ";
  bool vu = false;
  Installateur().aLaDemande = [&] {
    const QPushButton* i = Indicateur();
    ASSERT_NE(i, nullptr);
    // The icon is drawn at the button's icon size so its pixels can be read.
    const QImage image = i->icon().pixmap(i->iconSize()).toImage();
    ASSERT_FALSE(image.isNull());
    vu = true;
    // The background colour (bottom-left pixel) is see-through, the drawing is not.
    EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0);
    int opaques = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) opaques += qAlpha(image.pixel(x, y)) == 255;
    // More than one pixel in twenty must be fully opaque, so a drawing remains once the background
    // is see-through.
    EXPECT_GT(opaques, image.width() * image.height() / 20);
  };
  reponses = {true, false};
  contexte.Langue = Idiome::Anglais;
  EXPECT_EQ(VerifieDate(contexte), TIssueMiseAJour::Telechargee);
  EXPECT_TRUE(vu);
}

TEST_F(MiseAJour, UneDateTropLongueNEstPasUneDate) {
  // One byte over TAILLE_MAX_FICHIER_DATE is treated as a failed date fetch, with no question
  // asked.
  ServeurAnnonce(QByteArray(TAILLE_MAX_FICHIER_DATE + 1, '1'));
  EXPECT_EQ(VerifieDate(contexte), TIssueMiseAJour::EchecDate);
  EXPECT_TRUE(questions.empty());
}

}  // namespace
}  // namespace korvalo

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // No display, no proxy, and a home of our own: nothing outside the test is read or written.
  QTemporaryDir maison;
  // With no temporary home the tests cannot run without touching the real one.
  if (!maison.isValid()) return 1;
  korvalo::Maison = &maison;
  // The platform is chosen when QApplication is built, so it must be set before.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("HOME", maison.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (maison.path() + "/.config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (maison.path() + "/.local/share").toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", maison.path().toLocal8Bit());
  // An empty HOMEDRIVE with HOMEPATH set to the folder makes the Windows home the same temporary
  // folder.
  qputenv("HOMEDRIVE", "");
  qputenv("HOMEPATH", maison.path().toLocal8Bit());
  for (const char* proxy : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
    qunsetenv(proxy);
  QApplication application(argc, argv);
  // maison, and the Desktop inside it, is deleted when main returns after all tests.
  return RUN_ALL_TESTS();
}
