// The server search dialog in a real window, with three answers: a server of the console's
// version, one that needs an update of the console (its version in orange) and one of an unknown
// product (in italics, "Serveur indéterminé ..." across its base and version).
#include "AdminServeur/Fenetre/FicheRechercheServeurParUDP.h"
#include "AdminServeur/Serveurs/DecouverteUdp.h"
#include "AdminServeur/Serveurs/EnvoiHostEssais.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
std::vector<uint8_t> Reponse(const std::string& AHote, uint16_t APortTCP, const TypeVersion& AVersion, const std::string& AStrVersion,
                             TypeProduitVarneth AProduit)
{
  TEnvoiHostServeurAncien LHost;
  LHost.FGenreProduit = AProduit;
  LHost.FGenreApplication = GAI_ServeurDonnees;
  LHost.FVersion = AVersion;
  LHost.FStrVersion = AStrVersion;
  LHost.FPaysDeDistribution = FRANCE;
  LHost.FNomFichier = "Planning " + AHote + ".bvn";
  LHost.FHost = AHote;
  LHost.FPortTCP = APortTCP;
  LHost.FIdentifiantBase = AHote;
  return ConstruireReponseUDP(LHost.Serialiser());
}

HWND FicheTroisServeurs()
{
  IPtr<IInformationApplication> LConsole(
    Creer<TInformationApplicationCommuneVarne>(PVN_BREVANE, GAI_AdminServeurDonnees, false, FRANCE, seAucune));
  TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID}, IPtr<IInterface>(LConsole.get()));
  DefinirOptionControlerPays(false);
  const TypeVersion O = TypeVersion::Create(LConsole->GetVersion(), 4, true);
  TypeVersion LDevant = O;
  LDevant.Numeros[2] += 1;

  auto* f = Creer<TFicheRechercheServeurParUDP>(Application);
  const TypeParametresRechercheUDPClient LParametres{49200, TexteVersAdresseIP("239.255.255.250"), TexteVersAdresseIP("ff02::c")};
  f->Preparer(LParametres, LParametres, LConsole, true, 3, TypeEnsembleProduitsVarneth{PVN_BREVANE},
              TypeEnsembleGenresApplicationVarne{GAI_ServeurDonnees}, "Sélectionner", nullptr, nullptr);
  const struct
  {
    const char* Adresse;
    std::vector<uint8_t> Datagramme;
  } LAnswers[] = {
    {"192.168.1.20:49200", Reponse("salle-des-profs", 8091, O, "2024.1.0.7", PVN_BREVANE)},
    {"192.168.1.31:49200", Reponse("administration", 8092, LDevant, "2024.1.1.0", PVN_BREVANE)},
    {"192.168.1.47:49200", Reponse("inconnu", 8093, O, "2024.1.0.7", PVN_NONASSIGNE)},
  };
  for (const auto& a : LAnswers)
    f->TraiterDatagramme(a.Datagramme.data(), a.Datagramme.size(), TexteVersSockAddr(AF_INET, a.Adresse), true);
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  Screen->DefinirFicheActive(f);
  return f->Handle();
}

TEST(CapturesRechercheServeurParUDPDeathTest, TroisServeurs)
{
  VN_COMPARER_CAPTURE("Fenetre/RechercheServeurParUDP", FicheTroisServeurs, (TToleranceCapture{24, 0.002}));
}
}  // namespace
