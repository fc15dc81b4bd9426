/*
 * Replaces the services a remote file explorer relies on, so that its code runs without a server
 * or a user. The service answers from the folders in FDossiers inside the call itself, first the
 * data callback, then the status one, and notes most calls in FAppels. The message handler sorts
 * the texts of the boxes into two lists and is reachable as long as its registration object lives.
 * The wait polls its condition until it is met or a fixed limit runs out.
 */
#pragma once
// A server file system held in memory behind the remote file-system service, answering every call
// at once (or never, to test the waits), and a message handler that records the boxes and answers
// the questions with a chosen result.

#include <chrono>
#include <map>
#include <thread>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "tests/Commun/AttendreQue.h"

class TServiceExplorateurEssai : public TObjetInterfacable, public IServiceSystemeFichiersADistance
{
  VN_CLASSE(TServiceExplorateurEssai, TObjetInterfacable, IServiceSystemeFichiersADistance)
public:
  // Folder paths without trailing backslash -> their entries.
  std::map<std::string, TFichierOuRepertoireDynArray> FDossiers;
  // GetInfosServeur gives it whole and GetPartageMemorises only its shares, the list to which
  // EditerPartage adds.
  TypeInfosServeur FInfos;
  // Holds the method's name, then its arguments in some calls. TestAccesChemin, GetRepertoiresFils
  // and the two calls on file contents are not noted, so Compter finds nothing for them.
  std::vector<std::string> FAppels;
  bool FMuet = false;  // never answers
  std::string FErreurListe;  // the failure of GetRepertoiresEtFichiers

  // Gives the one form used as a key of FDossiers: "C:\Dossier\" becomes "C:\Dossier" and "C:\"
  // becomes "C:". The loop stops at three characters; the test after it handles the drive root.
  static std::string SansBarre(std::string A)
  {
    while (A.size() > 3 && A.back() == '\\')
      A.pop_back();
    if (A.size() == 3 && A.back() == '\\' && A[1] == ':')
      A.pop_back();
    return A;
  }
  void AjouterDossier(const std::string& AChemin, TFichierOuRepertoireDynArray AEntrees = {})
  {
    // Adding a folder again replaces its entries, so an empty second call empties it.
    FDossiers[SansBarre(AChemin)] = std::move(AEntrees);
    const size_t LPos = SansBarre(AChemin).find_last_of('\\');
    // A drive root such as "C:" has no backslash left, hence no parent to be listed in.
    if (LPos == std::string::npos)
      return;
    const std::string LPere = SansBarre(AChemin).substr(0, LPos);
    // The parent has to be added first. If "C:\A\B" comes before "C:\A", B exists but does not
    // appear among the entries of A.
    if (!FDossiers.count(LPere))
      return;
    auto& LEntrees = FDossiers[LPere];
    const std::string LNom = SansBarre(AChemin).substr(LPos + 1);
    for (const auto& E : LEntrees)
      if (E.Nom == LNom)
        return;
    LEntrees.push_back({false, LNom, 0, 45000.5});
  }
  // Ends every answer: an empty AErreur is a success, other text is a failure with that message.
  // Returns false when FMuet kept it from answering.
  bool Signaler(const IPtr<ICallbackStatutOperation>& AStatut, const std::string& AErreur = {})
  {
    if (FMuet)
      return false;
    if (AErreur.empty())
      AStatut->SignalerSucces();
    else
      AStatut->SignalerEchec(AErreur);
    return true;
  }

  void EnregistrementCible(const std::string&, IPtr<ICallbackWorkerServiceSystemeFichiersADistance>) override {}
  void GetInfosServeur(const std::string&, IPtr<ICallbackInfoServeur> ACallback, IPtr<ICallbackStatutOperation> AStatut) override
  {
    FAppels.push_back("GetInfosServeur");
    // The data goes before the status, so a caller told of the success already has its result. The
    // other calls that give data keep this order.
    if (!FMuet)
      ACallback->Invoke(FInfos);
    Signaler(AStatut);
  }
  void GetPartageMemorises(const std::string&, IPtr<ICallbackPartageMemorises> ACallback, IPtr<ICallbackStatutOperation> AStatut) override
  {
    FAppels.push_back("GetPartageMemorises");
    if (!FMuet)
      ACallback->Invoke(FInfos.PartagesMemorises);
    Signaler(AStatut);
  }
  void TestAccesChemin(const std::string&, const std::string& AChemin, bool AFichier, bool, IPtr<ICallbackAccesChemin> ACallback,
                       IPtr<ICallbackStatutOperation> AStatut) override
  {
    bool LExiste = false;
    if (!AFichier)
      LExiste = FDossiers.count(SansBarre(AChemin)) > 0;
    else {
      // For a file the path is cut at its last backslash: "C:\A\f.txt" is looked up as the entry
      // "f.txt" of the folder "C:\A". The name must match exactly, case included.
      const size_t LPos = AChemin.find_last_of('\\');
      const auto LDossier = FDossiers.find(SansBarre(AChemin.substr(0, LPos)));
      if (LDossier != FDossiers.end())
        for (const auto& E : LDossier->second)
          LExiste = LExiste || (E.EstUnFichier && E.Nom == AChemin.substr(LPos + 1));
    }
    if (!FMuet)
      ACallback->Invoke(LExiste);
    Signaler(AStatut);
  }
  void GetRepertoiresFils(const std::string&, const std::string& APere, bool, IPtr<ICallbackListeRepertoire> ACallback,
                          IPtr<ICallbackStatutOperation> AStatut) override
  {
    std::vector<std::string> LFils;
    const std::string LPere = SansBarre(APere);
    // Puts back the backslash that SansBarre removed: "C:" with the entry "A" gives "C:\A". The
    // children are full paths here, while GetRepertoiresEtFichiers gives the entries as stored.
    const std::string LPrefixe = LPere.back() == '\\' ? LPere : LPere + "\\";
    const auto LDossier = FDossiers.find(LPere);
    if (LDossier != FDossiers.end())
      for (const auto& E : LDossier->second)
        if (!E.EstUnFichier)
          LFils.push_back(LPrefixe + E.Nom);
    if (!FMuet)
      ACallback->Invoke(LFils);
    Signaler(AStatut);
  }
  void GetRepertoiresEtFichiers(const std::string&, const std::string& APere, const std::vector<std::string>& AFiltres, bool,
                                IPtr<ICallbackListeRepertoiresEtFichiers> ACallback, IPtr<ICallbackStatutOperation> AStatut) override
  {
    std::string LFiltres;
    for (const auto& F : AFiltres)
      LFiltres += F + ";";
    // Each filter is followed by a semicolon, the last one too: "*.txt" and "*.csv" are noted as
    // "*.txt;*.csv;". The call is noted even when it is about to fail.
    FAppels.push_back("GetRepertoiresEtFichiers " + APere + " " + LFiltres);
    // On a failure the data callback is not called at all; only the status is given.
    if (!FErreurListe.empty()) {
      Signaler(AStatut, FErreurListe);
      return;
    }
    const auto LDossier = FDossiers.find(SansBarre(APere));
    // An unknown folder gives an empty list and a success, not a failure.
    if (!FMuet)
      ACallback->Invoke(LDossier == FDossiers.end() ? TFichierOuRepertoireDynArray{} : LDossier->second);
    Signaler(AStatut);
  }
  void CreerDossier(const std::string&, const std::string& APere, const std::string& ANom, IPtr<ICallbackStatutOperation> AStatut) override
  {
    FAppels.push_back("CreerDossier " + APere + " " + ANom);
    // The folder is added even when FMuet holds back the answer, so a later listing shows it.
    AjouterDossier(SansBarre(APere) + "\\" + ANom);
    Signaler(AStatut);
  }
  void RenommerDossier(const std::string&, const std::string& APere, const std::string& AAncien, const std::string& ANouveau,
                       IPtr<ICallbackStatutOperation> AStatut) override
  {
    FAppels.push_back("RenommerDossier " + APere + " " + AAncien + " " + ANouveau);
    // Only noted: FDossiers keeps the old name, and a listing made afterwards still gives it.
    Signaler(AStatut);
  }
  void EditerPartage(const std::string&, const std::string& APartage, bool ADeclarer, IPtr<ICallbackStatutOperation> AStatut) override
  {
    FAppels.push_back("EditerPartage " + APartage + " " + (ADeclarer ? "1" : "0"));
    // With ADeclarer false the call is noted and the shares stay as they are.
    if (ADeclarer)
      FInfos.PartagesMemorises.push_back({APartage, APartage});
    Signaler(AStatut);
  }
  void RecupererContenuFichier(const std::string&, const std::string&, IPtr<ICallbackContenuFichier>,
                               IPtr<ICallbackStatutOperation> AStatut) override
  {
    // Reports a success without ever calling the content callback.
    Signaler(AStatut);
  }
  void EnregistrerContenuFichier(const std::string&, const std::string&, const std::vector<uint8_t>&,
                                 IPtr<ICallbackStatutOperation> AStatut) override
  {
    Signaler(AStatut);
  }

  // Counts the calls that begin with ADebut; a longer beginning that includes the folder narrows
  // the count to it.
  size_t Compter(const std::string& ADebut) const
  {
    size_t N = 0;
    for (const auto& A : FAppels)
      N += A.rfind(ADebut, 0) == 0;
    return N;
  }
};

// A warning goes to FAvertissements, and so does any box with a delay. The other kinds go to
// FQuestions, information boxes included.
class TMessagesEssai : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TMessagesEssai, TObjetInterfacable, IGestionMessageSimple)
public:
  int32_t Afficher(bool, const std::string& ATexte, const std::string&, TypeGenreMessage AGenre, TypeBoutonsMessage, TControl*, bool, bool,
                   TypeEmpilement, TypeOptionsMessage) override
  {
    (AGenre == gmAvertissement ? FAvertissements : FQuestions).push_back(ATexte);
    // Only a confirmation gets the answer chosen by the case; other kinds get 1.
    return AGenre == gmConfirmation ? FReponse : 1;
  }
  int32_t AfficherAvecDelai(const std::string& ATexte, const std::string&, uint32_t, TypeGenreMessage, TypeBoutonsMessage, bool,
                            TypeEmpilement, TypeOptionsMessage) override
  {
    FAvertissements.push_back(ATexte);
    return 1;
  }
  bool EstInteractif() override { return true; }
  int32_t FReponse = 6;
  std::vector<std::string> FAvertissements, FQuestions;
};

// Registers a stack holding the handler for the life of the object.
class TInscriptionMessagesEssai
{
public:
  TInscriptionMessagesEssai() : FMessages(Creer<TMessagesEssai>()), FPile(Creer<TPileGestionMessageSimple>())
  {
    FPile->Empiler(IPtr<IGestionMessageSimple>(FMessages.get()));
    // The stack is found by its interface identifier and not passed along, so this object must be
    // alive before the tested code shows a box and until it has shown the last one.
    TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID},
                                                        IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(FPile.get())));
  }
  ~TInscriptionMessagesEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
  TMessagesEssai& Messages() { return *FMessages; }

private:
  IPtr<TMessagesEssai> FMessages;
  IPtr<TPileGestionMessageSimple> FPile;
};

// A wait that checks its condition every few milliseconds, as a console process's wait does.
class TAttenteExplorateurEssai : public TObjetInterfacable, public IAttente
{
  VN_CLASSE(TAttenteExplorateurEssai, TObjetInterfacable, IAttente, IReveilThread)
public:
  // The caller's own delay is ignored in favour of the fixed limit, and the outcome is dropped:
  // returning does not prove that the condition was met, so a case has to check its result.
  void Attendre(const IPtr<IConditionFinDAttente>& ACondition, int64_t) override
  {
    (void)AttendreQue([&] { return ACondition->EstFinie(false, true); }, 60000);
  }
  bool AttenteEnCours() override { return false; }
  void* DesactiverFenetres() override { return nullptr; }
  void ReactiverFenetres(void*) override {}
  void Reveiller(TObject*) override {}
  void ActiverReveilSurInactiviteLongue() override {}
  void DesactiverReveilSurInactiviteLongue() override {}
};
