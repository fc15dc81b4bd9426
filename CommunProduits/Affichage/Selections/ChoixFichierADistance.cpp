#include "CommunProduits/Affichage/Selections/ChoixFichierADistance.h"

#include "CommunProduits/Affichage/Selections/ControleCheminADistance.h"
#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Serialisation/CallbackAvecAttente.h"

namespace
{
class TReponseAccesChemin : public TObjetInterfacable, public ICallbackAccesChemin
{
  VN_CLASSE(TReponseAccesChemin, TObjetInterfacable, ICallbackAccesChemin)
public:
  void Invoke(bool AEstAccessible) override { Accessible = AEstAccessible; }
  bool Accessible = false;
};

class TReponseContenuFichier : public TObjetInterfacable, public ICallbackContenuFichier
{
  VN_CLASSE(TReponseContenuFichier, TObjetInterfacable, ICallbackContenuFichier)
public:
  void Invoke(const std::vector<uint8_t>& AContenu) override
  {
    Contenu = AContenu;
    Recu = true;
  }
  std::vector<uint8_t> Contenu;
  bool Recu = false;
};

IPtr<IDialoguesChoixADistance> Dialogues() { return TSingletonDictionnaireExtensions::Get<IDialoguesChoixADistance>(true); }
}  // namespace

bool TesterAccesCheminADistance(const IPtr<IAttente>& AAttente, const IPtr<IServiceSystemeFichiersADistance>& AService,
                                const IPtr<IProgression>& AProgression, const std::string& ACible, const std::string& AChemin,
                                bool AEstUnFichier, bool AVerifierEcriture)
{
  IPtr<TReponseAccesChemin> LReponse = Creer<TReponseAccesChemin>();
  IPtr<ICallbackStatutOperationResult> LStatut = CreerCallbackAvecAttente();
  AService->TestAccesChemin(ACible, AChemin, AEstUnFichier, AVerifierEcriture, IPtr<ICallbackAccesChemin>(LReponse.get()),
                            IPtr<ICallbackStatutOperation>(LStatut.get()));
  LStatut->Attendre(AAttente, AProgression, CDelaiAttenteSystemeFichiersADistance);
  return LReponse->Accessible;
}

bool TGUIChoixFichierADistance::Choisir(std::string& ANomFichier, const std::string& ATitre, const std::string& ALibelleBouton,
                                        const std::string& ARepertoireInitial, const std::string& AExtensionDefaut,
                                        const TypeDefinitionsFiltre& AFiltres, bool AEnregistrement, bool AFichiersCaches)
{
  IPtr<IDialoguesChoixADistance> LDialogues = Dialogues();
  if (!LDialogues)
    return false;
  std::string LChemin = CheminAbsolu(ARepertoireInitial, ANomFichier, true);
  if (!LDialogues->ChoisirFichierADistance(FService, AEnregistrement ? FExempts : std::set<std::string>{}, ATitre, ALibelleBouton, AFiltres,
                                           LChemin, AExtensionDefaut, FCible, FAttente, AEnregistrement, AFichiersCaches))
    return false;
  ANomFichier = AjouterExtensionParDefaut(LChemin, AExtensionDefaut);
  return true;
}

bool TGUIChoixFichierADistance::ChoisirFichier(std::string& ANomFichier, bool /*AUnc*/, const std::string& ATitre,
                                               const std::string& ALibelleBouton, const std::string& ARepertoireInitial,
                                               const std::string& AExtensionDefaut, const TypeDefinitionsFiltre& AFiltres,
                                               bool AFichiersCaches)
{
  return Choisir(ANomFichier, ATitre, ALibelleBouton, ARepertoireInitial, AExtensionDefaut, AFiltres, false, AFichiersCaches);
}

bool TGUIChoixFichierADistance::ChoisirFichierPourEnregistrer(std::string& ANomFichier, bool /*AUnc*/, const std::string& ATitre,
                                                              const std::string& ALibelleBouton, const std::string& ARepertoireInitial,
                                                              const std::string& AExtensionDefaut, const TypeDefinitionsFiltre& AFiltres)
{
  // Saving never offers the hidden files.
  return Choisir(ANomFichier, ATitre, ALibelleBouton, ARepertoireInitial, AExtensionDefaut, AFiltres, true, false);
}

bool TGUIChoixFichierADistance::TesterAcces(const std::string& AChemin, bool AEcriture)
{
  return TesterAccesFichierADistance(
    [this](const std::string& AChemin_, bool AEstUnFichier, bool AVerifierEcriture, bool) {
      return TesterAccesCheminADistance(FAttente, FService, nullptr, FCible, AChemin_, AEstUnFichier, AVerifierEcriture);
    },
    AChemin, AEcriture);
}

bool TGUIChoixFichierADistance::LireContenu(const std::string& AChemin, std::vector<uint8_t>& AContenu)
{
  IPtr<TReponseContenuFichier> LReponse = Creer<TReponseContenuFichier>();
  IPtr<ICallbackStatutOperationResult> LStatut = CreerCallbackAvecAttente();
  FService->RecupererContenuFichier(FCible, AChemin, IPtr<ICallbackContenuFichier>(LReponse.get()),
                                    IPtr<ICallbackStatutOperation>(LStatut.get()));
  LStatut->Attendre(FAttente, nullptr, CDelaiAttenteSystemeFichiersADistance);
  // An empty file is a file read: the status of the read answers, not the number of bytes.
  AContenu = std::move(LReponse->Contenu);
  return LStatut->EstUnSucces() && LReponse->Recu;
}

bool TGUIChoixFichierADistance::EcrireContenu(const std::string& AChemin, const std::vector<uint8_t>& AContenu)
{
  IPtr<ICallbackStatutOperationResult> LStatut = CreerCallbackAvecAttente();
  FService->EnregistrerContenuFichier(FCible, AChemin, AContenu, IPtr<ICallbackStatutOperation>(LStatut.get()));
  LStatut->Attendre(FAttente, nullptr, CDelaiAttenteSystemeFichiersADistance);
  return LStatut->EstUnSucces();
}

bool TGUIChoixRepertoireADistance::ChoisirRepertoire(std::string& ARepertoire, bool /*AUnc*/, const std::string& ATitre,
                                                     const std::string& ALibelleBouton)
{
  IPtr<IDialoguesChoixADistance> LDialogues = Dialogues();
  return LDialogues && LDialogues->ChoisirRepertoireADistance(FService, ATitre, ALibelleBouton, ARepertoire, FCible, FAttente);
}

bool TGUIChoixRepertoireADistance::TesterAcces(const std::string& AChemin, bool AEcriture)
{
  return TesterAccesCheminADistance(FAttente, FService, nullptr, FCible, AChemin, false, AEcriture);
}

void TGUIChoixRepertoireADistance::OuvrirExplorateur(const std::string& AChemin)
{
  if (IPtr<IDialoguesChoixADistance> LDialogues = Dialogues())
    LDialogues->OuvrirExplorateurADistance(FService, AChemin, FCible, FAttente);
}
