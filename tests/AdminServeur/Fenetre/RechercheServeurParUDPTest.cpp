// The server search on the headless window back end, over real UDP sockets on the loopback: the
// demonstration server answers it, and a test peer announces whatever a case needs (other
// versions, another product, once only, on IPv6). The destinations of the sendings are recorded
// and the clock of the rows' expiry is the test's.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "AdminServeur/Fenetre/FicheParametrageRechercheUDP.h"
#include "AdminServeur/Fenetre/FicheRechercheServeurParUDP.h"
#include "AdminServeur/Fenetre/FicheRechercheServeurParUDPEssais.h"
#include "AdminServeur/Serveurs/DecouverteUdp.h"
#include "AdminServeur/Serveurs/EnvoiHostEssais.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/LancementServeurDemo.h"

namespace
{
// A server of the network as the search sees it: answers every request (or the first ones) with
// its announcements, on 127.0.0.1 and, when asked, on ::1 with the same port.
class TPairDecouverteEssai
{
public:
  explicit TPairDecouverteEssai(std::vector<std::vector<uint8_t>> AReponses, bool AIPv6 = false, int AReponsesMax = -1)
      : FReponses(std::move(AReponses)), FReponsesMax(AReponsesMax)
  {
    FSocketIPv4 = Ouvrir(AF_INET, 0);
    if (AIPv6)
      FSocketIPv6 = Ouvrir(AF_INET6, FPort);
    FThread = std::thread([this] { Servir(); });
  }
  ~TPairDecouverteEssai()
  {
    FArret = true;
    FThread.join();
    for (int s : {FSocketIPv4, FSocketIPv6})
      if (s >= 0)
        close(s);
  }
  uint16_t Port() const { return FPort; }
  int Demandes() const { return FDemandes.load(); }

  // Whether this machine has an IPv6 loopback to bind to.
  static bool IPv6Disponible()
  {
    int s = socket(AF_INET6, SOCK_DGRAM, 0);
    if (s < 0)
      return false;
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    const bool LOk = bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
    close(s);
    return LOk;
  }

private:
  int Ouvrir(int AFamille, uint16_t APort)
  {
    int s = socket(AFamille, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_storage a{};
    socklen_t LTaille = 0;
    if (AFamille == AF_INET) {
      auto& v4 = reinterpret_cast<sockaddr_in&>(a);
      v4.sin_family = AF_INET;
      v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      v4.sin_port = htons(APort);
      LTaille = sizeof(v4);
    } else {
      const int LUn = 1;
      (void)setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, &LUn, sizeof(LUn));
      auto& v6 = reinterpret_cast<sockaddr_in6&>(a);
      v6.sin6_family = AF_INET6;
      v6.sin6_addr = in6addr_loopback;
      v6.sin6_port = htons(APort);
      LTaille = sizeof(v6);
    }
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&a), LTaille) != 0 || getsockname(s, reinterpret_cast<sockaddr*>(&a), &LTaille) != 0)
      throw Exception("pair de découverte : " + MessageErreurSysteme(errno));
    FPort = ntohs(AFamille == AF_INET ? reinterpret_cast<sockaddr_in&>(a).sin_port : reinterpret_cast<sockaddr_in6&>(a).sin6_port);
    return s;
  }
  void Servir()
  {
    std::vector<uint8_t> LTampon(65536);
    while (!FArret) {
      pollfd p[2] = {{FSocketIPv4, POLLIN, 0}, {FSocketIPv6, POLLIN, 0}};
      if (poll(p, FSocketIPv6 >= 0 ? 2 : 1, 20) <= 0)
        continue;
      for (const pollfd& q : p) {
        if (q.fd < 0 || !(q.revents & POLLIN))
          continue;
        sockaddr_storage LDe{};
        socklen_t LTaille = sizeof(LDe);
        const ssize_t n = recvfrom(q.fd, LTampon.data(), LTampon.size(), 0, reinterpret_cast<sockaddr*>(&LDe), &LTaille);
        if (n < 8 || !std::equal(CMagiqueDecouverteUDP.begin(), CMagiqueDecouverteUDP.end(), LTampon.begin()))
          continue;
        const int LRang = ++FDemandes;
        if (FReponsesMax >= 0 && LRang > FReponsesMax)
          continue;
        for (const std::vector<uint8_t>& r : FReponses)
          (void)sendto(q.fd, r.data(), r.size(), 0, reinterpret_cast<sockaddr*>(&LDe), LTaille);
      }
    }
  }

  std::vector<std::vector<uint8_t>> FReponses;
  int FReponsesMax;
  int FSocketIPv4 = -1;
  int FSocketIPv6 = -1;
  uint16_t FPort = 0;
  std::atomic<bool> FArret{false};
  std::atomic<int> FDemandes{0};
  std::thread FThread;
};

// From now on, socket() answers AErreur in this process, for every family or for AFamille.
void RefuserLesSockets(int AErreur = EACCES, int AFamille = -1)
{
  sock_filter LFiltre[] = {
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_socket, 0, 3),
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(AFamille), 0, static_cast<uint8_t>(AFamille < 0 ? 0 : 1)),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<uint32_t>(AErreur) & SECCOMP_RET_DATA)),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  if (AFamille < 0) {
    // Every family: the comparison falls through to the refusal.
    LFiltre[3] = BPF_STMT(BPF_JMP | BPF_JA, 0);
  }
  sock_fprog LProgramme{static_cast<unsigned short>(sizeof(LFiltre) / sizeof(LFiltre[0])), LFiltre};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &LProgramme) != 0)
    std::_Exit(2);
}

IPtr<IInformationApplication> Console()
{
  static IPtr<IInformationApplication> LConsole(
    Creer<TInformationApplicationCommuneVarne>(PVN_BREVANE, GAI_AdminServeurDonnees, false, FRANCE, seAucune));
  return LConsole;
}

// The announcement of a data server of the product, answered as a server sends it.
std::vector<uint8_t> Reponse(const std::string& AHote, uint16_t APortTCP, const TypeVersion& AVersion,
                             TypeProduitVarneth AProduit = PVN_BREVANE)
{
  TEnvoiHostServeurAncien LHost;
  LHost.FGenreProduit = AProduit;
  LHost.FGenreApplication = GAI_ServeurDonnees;
  LHost.FVersion = AVersion;
  LHost.FStrVersion = AVersion.EnChaine();
  LHost.FPaysDeDistribution = FRANCE;
  LHost.FNomFichier = "Base " + AHote;
  LHost.FHost = AHote;
  LHost.FPortTCP = APortTCP;
  LHost.FIdentifiantBase = "id-" + AHote;
  return ConstruireReponseUDP(LHost.Serialiser());
}

// The console's version with its number AIndex moved by ADelta.
TypeVersion VersionConsole(size_t AIndex = 0, int ADelta = 0)
{
  TypeVersion V = TypeVersion::Create(Console()->GetVersion(), 4, true);
  V.Numeros[AIndex] = static_cast<uint32_t>(static_cast<int64_t>(V.Numeros[AIndex]) + ADelta);
  return V;
}

TypeParametresRechercheUDPClient Parametres(uint16_t APort) { return {APort, TOctetsIp{127, 0, 0, 1}, TexteVersAdresseIP("::1")}; }

std::string TexteDestination(const sockaddr_storage& A) { return SockAddrVersTexte(A); }

// Acts on the settings dialog once its loop runs, found among the forms (the search form shown
// beside it may be the active one), and ends its loop whatever the action left.
void PendantParametrage(std::function<void(TFicheParametrageRechercheUDP*)> AAction)
{
  Differer([AAction] {
    TFicheParametrageRechercheUDP* f = nullptr;
    for (int i = 0; i < Screen->FormCount() && !f; ++i)
      f = dynamic_cast<TFicheParametrageRechercheUDP*>(Screen->Forms(i));
    ASSERT_NE(f, nullptr);
    AAction(f);
    Application->ProcessMessages();
    if (f->EstModale() && f->GetModalResult() == mrNone)
      f->SetModalResult(mrAbort);
  });
}

class RechercheServeurParUDP : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID}, IPtr<IInterface>(Console().get()));
    DefinirOptionControlerPays(false);
    InstallerHorlogeTickCount([this] { return FTemps; });
    DefinirObservateurEnvoisRechercheUDP([this](const sockaddr_storage& D) { FEnvois.push_back(TexteDestination(D)); });
  }
  void TearDown() override
  {
    if (FRecherche)
      FRecherche->Free();
    DefinirObservateurEnvoisRechercheUDP({});
    InstallerHorlogeTickCount({});
    DefinirOptionControlerPays(true);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    FichePrincipaleEssai::TearDown();
  }
  // A search shown without its modal loop, on APort; started unless told otherwise.
  TFicheRechercheServeurParUDP* Rechercher(uint16_t APort, bool ADemarrer = true, bool AAvecNomBase = true)
  {
    FRecherche = Creer<TFicheRechercheServeurParUDP>(Application);
    FRecherche->Preparer(Parametres(APort), Parametres(APort), Console(), AAvecNomBase, 3, FProduits, FGenres, "Sélectionner", nullptr,
                         nullptr);
    if (ADemarrer)
      FRecherche->DemarrerRecherche();
    FRecherche->Show();
    Application->ProcessMessages();
    return FRecherche;
  }
  int32_t Lignes() const { return FRecherche->Serveurs()->NombreArticles(); }
  bool AttendreLignes(int32_t ANombre)
  {
    return AttendreQue([&] { return Lignes() >= ANombre; }, 300);
  }
  void Selectionner(int32_t ARang)
  {
    TVarneListe* G = FRecherche->ListeServeursUDP()->Grille();
    G->ViderSelection();
    ASSERT_TRUE(G->SelectionnerLigne(static_cast<uint32_t>(ARang)));
    FRecherche->ListeServeursUDPSurSelection(nullptr);
  }

  TypeEnsembleProduitsVarneth FProduits{PVN_BREVANE};
  TypeEnsembleGenresApplicationVarne FGenres{GAI_ServeurDonnees};
  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};
  TInscriptionMessagesSimplesEssai FInscription{FMessages};
  TFicheRechercheServeurParUDP* FRecherche = nullptr;
  std::vector<std::string> FEnvois;
  // The clock of the rows' expiry, moved by the cases.
  int64_t FTemps = 1000000;
};
}  // namespace

// The demonstration server answers the request sent to 127.0.0.1 on its UDP port; the user
// picks its row and the dialog returns it.
TEST_F(RechercheServeurParUDP, LeServeurDeDemonstrationRepondEtSeChoisit)
{
  TServeurDemoLance LDemo;
  TypeParametresRechercheUDPClient LCourants = Parametres(LDemo.PortUDP());
  TypeAffichageServeurUDP LServeur;
  std::string LVu;
  PendantDialogueModal<TFicheRechercheServeurParUDP>([&](TFicheRechercheServeurParUDP* f) {
    ASSERT_TRUE(AttendreQue([&] { return f->Serveurs()->NombreArticles() == 1; }, 300));
    const TypeAffichageServeurUDP* S = f->ServeurAuRang(1);
    ASSERT_NE(S, nullptr);
    LVu = S->StrAdresseIp;
    EXPECT_EQ(S->PortTCP, LDemo.PortTCP());
    EXPECT_FALSE(S->Hote.empty());
    EXPECT_FALSE(S->NomBase.empty());
    EXPECT_FALSE(S->StrVersion.empty());
    EXPECT_EQ(f->RenduCellule(colAdresseIp, 1).Texte, "127.0.0.1");
    EXPECT_EQ(f->RenduCellule(colPortTcp, 1).Texte, std::to_string(LDemo.PortTCP()));
    EXPECT_EQ(f->RenduCellule(colNomBase, 1).Texte, S->NomBase);
    EXPECT_EQ(f->RenduCellule(colVersion, 1).Texte, S->StrVersion);
    EXPECT_FALSE(f->BoutonCreer()->GetEnabled());
    EXPECT_EQ(f->BoutonCreer()->GetCaption(), "Sélectionner");
    TVarneListe* G = f->ListeServeursUDP()->Grille();
    ASSERT_TRUE(G->SelectionnerLigne(1));
    f->ListeServeursUDPSurSelection(nullptr);
    // The list's edit action picks a server that can be picked.
    if (f->BoutonCreer()->GetEnabled())
      f->EditerServeur();
    else
      f->SetModalResult(mrOk);
  });
  const bool LChoisi =
    TFicheRechercheServeurParUDP::Executer(LCourants, Parametres(1), Console(), true, 2, FProduits, FGenres, "Sélectionner", LServeur);
  EXPECT_TRUE(LChoisi);
  EXPECT_EQ(LVu, "127.0.0.1");
  EXPECT_EQ(LServeur.StrAdresseIp, "127.0.0.1");
  EXPECT_EQ(LServeur.PortTCP, LDemo.PortTCP());
  EXPECT_EQ(LCourants.Port, LDemo.PortUDP());
  EXPECT_TRUE(FMessages->Textes.empty());
}

// A server that answered once leaves the list 7000 ms after its answer, at the next tick.
TEST_F(RechercheServeurParUDP, UnServeurMuetDisparaitSeptSecondesApres)
{
  TPairDecouverteEssai LPair({Reponse("alpha", 49300, VersionConsole())}, false, 1);
  Rechercher(LPair.Port());
  ASSERT_TRUE(AttendreLignes(1));
  FTemps += 7000;
  FRecherche->TimerRechercheTimer(nullptr);
  EXPECT_EQ(Lignes(), 1);
  FTemps += 1;
  FRecherche->TimerRechercheTimer(nullptr);
  EXPECT_EQ(Lignes(), 0);
  EXPECT_EQ(FRecherche->ListeServeursUDP()->Grille()->RowCount(), 1);
}

// Answers from one address and port stay one row; the same host on IPv4 and IPv6 gives two.
TEST_F(RechercheServeurParUDP, UneLigneParAdresseEtPort)
{
  const bool LIPv6 = TPairDecouverteEssai::IPv6Disponible();
  TPairDecouverteEssai LPair({Reponse("alpha", 49300, VersionConsole())}, LIPv6);
  Rechercher(LPair.Port());
  ASSERT_TRUE(AttendreLignes(LIPv6 ? 2 : 1));
  for (int i = 0; i < 2; ++i)
    FRecherche->TimerRechercheTimer(nullptr);
  ASSERT_TRUE(AttendreQue([&] { return LPair.Demandes() >= (LIPv6 ? 6 : 3); }, 300));
  Pomper(100);
  if (!LIPv6) {
    EXPECT_EQ(Lignes(), 1);
    GTEST_SKIP() << "pas de boucle locale IPv6";
  }
  ASSERT_EQ(Lignes(), 2);
  std::vector<std::string> LAdresses = {FRecherche->ServeurAuRang(1)->StrAdresseIp, FRecherche->ServeurAuRang(2)->StrAdresseIp};
  // Address texts in the user's locale: the colons first.
  EXPECT_EQ(LAdresses, (std::vector<std::string>{"::1", "127.0.0.1"}));
  EXPECT_EQ(FRecherche->ServeurAuRang(2)->Hote, "alpha");
}

// Without any IPv4 answer the IPv4 request goes to the group and to the broadcast address in
// turn; after the first answer to a group request, to the group only.
TEST_F(RechercheServeurParUDP, GroupeEtDiffusionEnAlternanceTantQuePersonneNeRepond)
{
  const uint16_t LPortMuet = TServeurDemoLance::PortLibre(SOCK_DGRAM);
  Rechercher(LPortMuet);
  for (int i = 0; i < 3; ++i)
    FRecherche->TimerRechercheTimer(nullptr);
  const std::string G4 = "127.0.0.1:" + std::to_string(LPortMuet), D4 = "255.255.255.255:" + std::to_string(LPortMuet),
                    G6 = "[::1]:" + std::to_string(LPortMuet);
  EXPECT_EQ(FEnvois, (std::vector<std::string>{G4, G6, D4, G6, G4, G6, D4, G6}));
  EXPECT_TRUE(FMessages->Textes.empty()) << FMessages->Textes.front();
  FRecherche->Free();
  FRecherche = nullptr;

  TPairDecouverteEssai LPair({Reponse("alpha", 49300, VersionConsole())});
  FEnvois.clear();
  Rechercher(LPair.Port());
  ASSERT_TRUE(AttendreLignes(1));
  EXPECT_FALSE(FRecherche->AucuneReponseIPv4());
  for (int i = 0; i < 3; ++i)
    FRecherche->TimerRechercheTimer(nullptr);
  const std::string P4 = "127.0.0.1:" + std::to_string(LPair.Port()), P6 = "[::1]:" + std::to_string(LPair.Port());
  EXPECT_EQ(FEnvois, (std::vector<std::string>{P4, P6, P4, P6, P4, P6, P4, P6}));
}

// A peer announcing several servers: the version colours and the picking follow the standing of
// each against the console; hosts are listed from Z to A, whatever their case.
TEST_F(RechercheServeurParUDP, CouleursEtChoixSelonLaCompatibilite)
{
  struct TypeCas
  {
    std::string Hote;
    std::vector<uint8_t> Reponse;
    TColor Couleur;
    bool Choisissable;
    bool Italique;
  };
  const std::vector<TypeCas> LCas = {
    {"egal", Reponse("egal", 1001, VersionConsole()), clNone, true, false},
    {"devant", Reponse("devant", 1002, VersionConsole(2, 1)), CouleurVersionMiseAJourObligatoire, true, false},
    {"derriere", Reponse("derriere", 1003, TypeVersion::Create(VersionConsole(), 3, false)), clNone, true, false},
    {"millesime", Reponse("millesime", 1004, VersionConsole(0, 1)), clNone, false, false},
    {"autreproduit", Reponse("autreproduit", 1005, VersionConsole(), PVN_HALVEC), clRed, false, false},
    {"inconnu", Reponse("inconnu", 1006, VersionConsole(), PVN_NONASSIGNE), clNone, false, true},
  };
  std::vector<std::vector<uint8_t>> LReponses;
  for (const TypeCas& c : LCas)
    LReponses.push_back(c.Reponse);
  TPairDecouverteEssai LPair(LReponses);
  Rechercher(LPair.Port());
  ASSERT_TRUE(AttendreLignes(static_cast<int32_t>(LCas.size())));
  for (const TypeCas& c : LCas) {
    SCOPED_TRACE(c.Hote);
    int32_t LRang = 0;
    for (int32_t r = 1; r <= Lignes(); ++r)
      if (FRecherche->ServeurAuRang(r)->Hote == c.Hote)
        LRang = r;
    ASSERT_NE(LRang, 0);
    const TypeRenduCelluleServeurUDP V = FRecherche->RenduCellule(colVersion, LRang);
    EXPECT_EQ(V.Couleur, c.Italique ? clNone : c.Couleur);
    EXPECT_EQ(V.Italique, c.Italique);
    EXPECT_EQ(FRecherche->RenduCellule(colNomPoste, LRang).Italique, c.Italique);
    if (c.Italique) {
      EXPECT_EQ(V.Texte, "Serveur indéterminé ...");
      EXPECT_EQ(FRecherche->RenduCellule(colNomBase, LRang).Texte, "Serveur indéterminé ...");
      EXPECT_EQ(FRecherche->RenduCellule(colAdresseIp, LRang).Texte, "127.0.0.1");
    }
    Selectionner(LRang);
    EXPECT_EQ(FRecherche->BoutonCreer()->GetEnabled(), c.Choisissable);
    // The list's edit action on the row (its grid row under the titles).
    FRecherche->SetModalResult(mrNone);
    (void)FRecherche->ListeServeursUDP()->Grille()->EditerCellule(TListCoord{0, LRang});
    EXPECT_EQ(FRecherche->GetModalResult(), c.Choisissable ? mrOk : mrNone);
  }
  std::vector<std::string> LOrdre;
  for (int32_t r = 1; r <= Lignes(); ++r)
    LOrdre.push_back(FRecherche->ServeurAuRang(r)->Hote);
  EXPECT_EQ(LOrdre, (std::vector<std::string>{"millesime", "inconnu", "egal", "devant", "derriere", "autreproduit"}));
}

// "Beta" before "alpha"; the selected server stays selected when an answer moves its row, and
// an answer that fails its check, or that announces no TCP port to connect to, is no row.
TEST_F(RechercheServeurParUDP, OrdreDesPostesEtSelectionGardee)
{
  Rechercher(1, false);
  sockaddr_storage LDe = TexteVersSockAddr(AF_INET, "192.168.1.20:5000");
  const std::vector<uint8_t> LAlpha = Reponse("alpha", 1001, VersionConsole());
  FRecherche->TraiterDatagramme(LAlpha.data(), LAlpha.size(), LDe, true);
  Selectionner(1);
  LDe = TexteVersSockAddr(AF_INET, "192.168.1.21:5000");
  const std::vector<uint8_t> LBeta = Reponse("Beta", 1002, VersionConsole());
  FRecherche->TraiterDatagramme(LBeta.data(), LBeta.size(), LDe, true);
  ASSERT_EQ(Lignes(), 2);
  EXPECT_EQ(FRecherche->ServeurAuRang(1)->Hote, "Beta");
  EXPECT_EQ(FRecherche->ServeurAuRang(2)->Hote, "alpha");
  ASSERT_NE(FRecherche->ServeurSelectionne(), nullptr);
  EXPECT_EQ(FRecherche->ServeurSelectionne()->Hote, "alpha");
  EXPECT_TRUE(FRecherche->BoutonCreer()->GetEnabled());

  std::vector<uint8_t> LAbimee = LBeta;
  LAbimee.back() ^= 1;
  LDe = TexteVersSockAddr(AF_INET, "192.168.1.22:5000");
  FRecherche->TraiterDatagramme(LAbimee.data(), LAbimee.size(), LDe, true);
  const std::vector<uint8_t> LPasXml = ConstruireReponseUDP({'n', 'o', 'n'});
  FRecherche->TraiterDatagramme(LPasXml.data(), LPasXml.size(), LDe, true);
  const std::vector<uint8_t> LSansPort = Reponse("gamma", 0, VersionConsole());
  FRecherche->TraiterDatagramme(LSansPort.data(), LSansPort.size(), LDe, true);
  EXPECT_EQ(Lignes(), 2);
}

// The port edit: 80 is taken silently and the search starts again on it; a port that is no port
// is refused and stays for the user to mend.
TEST_F(RechercheServeurParUDP, PortUDPSaisi)
{
  Rechercher(TServeurDemoLance::PortLibre(SOCK_DGRAM));
  FEnvois.clear();
  FRecherche->EditPortUDP()->SetText(" 80 ");
  FRecherche->EditPortUDPExit(nullptr);
  EXPECT_TRUE(FMessages->Textes.empty());
  EXPECT_EQ(FRecherche->Courants().Port, 80);
  EXPECT_EQ(FRecherche->EditPortUDP()->GetText(), "80");
  EXPECT_EQ(FEnvois, (std::vector<std::string>{"127.0.0.1:80", "[::1]:80"}));

  FRecherche->EditPortUDP()->SetText("0");
  FRecherche->EditPortUDPExit(nullptr);
  ASSERT_EQ(FMessages->Textes.size(), 1u);
  EXPECT_EQ(FRecherche->Courants().Port, 80);
  EXPECT_EQ(FRecherche->EditPortUDP()->GetText(), "0");
  EXPECT_EQ(FEnvois.size(), 2u);
}

// The settings button: validated settings restart the search on their port and groups, a
// cancelled dialog changes nothing.
TEST_F(RechercheServeurParUDP, ParametrageAvance)
{
  const uint16_t LPort = TServeurDemoLance::PortLibre(SOCK_DGRAM);
  Rechercher(LPort);
  const std::vector<uint8_t> LAlpha = Reponse("alpha", 1001, VersionConsole());
  const sockaddr_storage LDe = TexteVersSockAddr(AF_INET, "192.168.1.20:5000");
  FRecherche->TraiterDatagramme(LAlpha.data(), LAlpha.size(), LDe, true);
  FEnvois.clear();
  PendantParametrage([](TFicheParametrageRechercheUDP* f) { f->SetModalResult(mrCancel); });
  FRecherche->BoutonParametrageClick(nullptr);
  EXPECT_TRUE(FEnvois.empty());
  EXPECT_EQ(Lignes(), 1);

  PendantParametrage([](TFicheParametrageRechercheUDP* f) {
    f->EditPort()->SetText("49310");
    f->EditAdresseMulticastIPv4()->SetText("239.1.2.3");
    f->EditAdresseMulticastIPv6()->SetText("ff02::1");
    f->SetModalResult(mrOk);
  });
  FRecherche->BoutonParametrageClick(nullptr);
  EXPECT_EQ(FRecherche->Courants().Port, 49310);
  EXPECT_EQ(FRecherche->EditPortUDP()->GetText(), "49310");
  EXPECT_EQ(FEnvois, (std::vector<std::string>{"239.1.2.3:49310", "[ff02::1]:49310"}));
  EXPECT_EQ(Lignes(), 0);
  EXPECT_TRUE(FMessages->Textes.empty()) << FMessages->Textes.front();
}

// A search whose socket cannot be made says why, with the call and the system's error, and
// ends without showing the dialog. The child that runs it is refused every new socket by a
// seccomp filter (EACCES).
TEST_F(RechercheServeurParUDP, EchecDuSocket)
{
  EXPECT_EXIT(
    {
      RefuserLesSockets();
      TypeParametresRechercheUDPClient LCourants = Parametres(4000);
      TypeAffichageServeurUDP LServeur;
      const bool LChoisi =
        TFicheRechercheServeurParUDP::Executer(LCourants, LCourants, Console(), true, 2, FProduits, FGenres, "Sélectionner", LServeur);
      const std::string LAttendu =
        "L'initialisation de la recherche UDP a échoué (socket, " + std::to_string(EACCES) + ") : " + MessageErreurSysteme(EACCES);
      const bool LBon = !LChoisi && FMessages->Textes.size() == 1 && FMessages->Textes[0].find(LAttendu) != std::string::npos;
      if (!LBon)
        std::cerr << (FMessages->Textes.empty() ? std::string("aucun message") : FMessages->Textes[0]) << std::endl;
      std::_Exit(LBon ? 0 : 1);
    },
    ::testing::ExitedWithCode(0), "");
}

// A machine without IPv6 (no such address family) still searches over IPv4.
TEST_F(RechercheServeurParUDP, SansIPv6)
{
  EXPECT_EXIT(
    {
      RefuserLesSockets(EAFNOSUPPORT, AF_INET6);
      TPairDecouverteEssai LPair({Reponse("alpha", 49300, VersionConsole())});
      Rechercher(LPair.Port());
      const bool LBon = FRecherche->SocketIPv6() < 0 && FRecherche->SocketIPv4() >= 0 && AttendreLignes(1) && FMessages->Textes.empty();
      FRecherche->TimerRechercheTimer(nullptr);
      std::_Exit(LBon && FMessages->Textes.empty() ? 0 : 1);
    },
    ::testing::ExitedWithCode(0), "");
}

// A group of the wrong length is refused before anything shows, and the settings come back.
TEST_F(RechercheServeurParUDP, GroupeDeLongueurInvalide)
{
  for (bool LIPv4 : {true, false}) {
    TypeParametresRechercheUDPClient LCourants = Parametres(4000);
    (LIPv4 ? LCourants.AdresseMulticastIPv4 : LCourants.AdresseMulticastIPv6) = {1, 2, 3};
    TypeAffichageServeurUDP LServeur;
    try {
      (void)TFicheRechercheServeurParUDP::Executer(LCourants, LCourants, Console(), true, 2, FProduits, FGenres, "Sélectionner", LServeur);
      ADD_FAILURE() << "pas d'exception";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message, "Adresse IP invalide.");
    }
    EXPECT_EQ(LCourants.Port, 4000);
    EXPECT_TRUE(FMessages->Textes.empty());
  }
}
