/*
 * Stands in for a remote file system with in-memory containers that a test fills before its calls
 * and inspects afterwards. Access checks, reads and saves work on those containers; the listing,
 * server information, share and folder requests carry no data and just signal an outcome. Where
 * there is data, its callback runs first and Finir then signals the status. Finir looks at Erreur
 * on every call, so a non-empty text turns each later status into a failure until the test clears
 * it.
 */
#pragma once
// A file system service of a server for the tests of the choosers.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/Parametres/ContratsServeursAdministres.h"

// The file system service of a server, answering at once: files with their bytes, folders, the
// files it may not write, and the error it signals instead of answering when one is set.
class TServiceFichiersEssai : public TObjetInterfacable, public IServiceSystemeFichiersADistance
{
  VN_CLASSE(TServiceFichiersEssai, TObjetInterfacable, IServiceSystemeFichiersADistance)
public:
  std::map<std::string, std::vector<uint8_t>> Fichiers;
  std::set<std::string> Dossiers;
  // Consulted when TestAccesChemin is asked for write access. A path listed here must also stand
  // in Fichiers or Dossiers, or it counts as absent even for reading.
  std::set<std::string> NonModifiables;
  std::string Erreur;
  std::vector<std::string> Appels;

  void EnregistrementCible(const std::string&, IPtr<ICallbackWorkerServiceSystemeFichiersADistance>) override {}
  void GetInfosServeur(const std::string&, IPtr<ICallbackInfoServeur>, IPtr<ICallbackStatutOperation> AStatut) override { Finir(AStatut); }
  void GetPartageMemorises(const std::string&, IPtr<ICallbackPartageMemorises>, IPtr<ICallbackStatutOperation> AStatut) override
  {
    Finir(AStatut);
  }
  void TestAccesChemin(const std::string& ACible, const std::string& AChemin, bool AFichier, bool AEcrire,
                       IPtr<ICallbackAccesChemin> ACallback, IPtr<ICallbackStatutOperation> AStatut) override
  {
    // Logged before Erreur is looked at, so a call that ends in failure leaves its trace too.
    // Target "srv", file "/a" and write access give "srv>F|/a|w"; the same path as a folder to
    // read gives "srv>D|/a|".
    Appels.push_back(ACible + ">" + (AFichier ? "F|" : "D|") + AChemin + (AEcrire ? "|w" : "|"));
    if (Erreur.empty()) {
      bool LExiste = AFichier ? Fichiers.contains(AChemin) : Dossiers.contains(AChemin);
      // A refused access is still an answer: the callback gets false and the status is a success.
      // With Erreur set, the callback is not invoked at all.
      ACallback->Invoke(LExiste && !(AEcrire && NonModifiables.contains(AChemin)));
    }
    Finir(AStatut);
  }
  void GetRepertoiresFils(const std::string&, const std::string&, bool, IPtr<ICallbackListeRepertoire>,
                          IPtr<ICallbackStatutOperation> AStatut) override
  {
    Finir(AStatut);
  }
  void GetRepertoiresEtFichiers(const std::string&, const std::string&, const std::vector<std::string>&, bool,
                                IPtr<ICallbackListeRepertoiresEtFichiers>, IPtr<ICallbackStatutOperation> AStatut) override
  {
    Finir(AStatut);
  }
  void CreerDossier(const std::string&, const std::string&, const std::string&, IPtr<ICallbackStatutOperation> AStatut) override
  {
    Finir(AStatut);
  }
  void RenommerDossier(const std::string&, const std::string&, const std::string&, const std::string&,
                       IPtr<ICallbackStatutOperation> AStatut) override
  {
    Finir(AStatut);
  }
  void EditerPartage(const std::string&, const std::string&, bool, IPtr<ICallbackStatutOperation> AStatut) override { Finir(AStatut); }
  void RecupererContenuFichier(const std::string&, const std::string& AChemin, IPtr<ICallbackContenuFichier> ACallback,
                               IPtr<ICallbackStatutOperation> AStatut) override
  {
    // Without an error, AChemin must be a key of Fichiers: at() throws std::out_of_range for
    // another path, before Finir has signalled anything.
    if (Erreur.empty())
      ACallback->Invoke(Fichiers.at(AChemin));
    Finir(AStatut);
  }
  void EnregistrerContenuFichier(const std::string&, const std::string& AChemin, const std::vector<uint8_t>& AContenu,
                                 IPtr<ICallbackStatutOperation> AStatut) override
  {
    // Creates the entry or replaces its bytes, so a path saved for the first time is found by the
    // next access check or read.
    if (Erreur.empty())
      Fichiers[AChemin] = AContenu;
    Finir(AStatut);
  }

private:
  void Finir(const IPtr<ICallbackStatutOperation>& AStatut)
  {
    if (Erreur.empty())
      AStatut->SignalerSucces();
    else
      AStatut->SignalerEchec(Erreur);
  }
};
