/*
 * Lets batch sending be tested without windows, a real wait or a real mail transport.
 * TInscriptionMessages publishes the message double through the extension dictionary, and
 * TConstructeurEssai hands out the sending double. TAttenteEssai runs the caller's wait condition
 * in a loop that other threads can wake. The doubles keep what they receive in public fields,
 * which a test sets beforehand to steer the answers and reads afterwards.
 */
#pragma once
// Doubles for the batch tests: a message service that records its questions and answers as told,
// a blocking wait that checks its condition every few milliseconds (and can play an application
// stop or a main thread slow to answer), a sending method that records what it is given.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Messagerie/ImplResultatEnvoiCourriersHtml.h"
#include "CommunProduits/Messagerie/MethodeEnvoiEMail.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Threads/Thread.h"

namespace envoi_essai
{
class TGestionMessageEssai : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TGestionMessageEssai, TObjetInterfacable, IGestionMessageSimple)
public:
  explicit TGestionMessageEssai(int32_t AReponse) : FReponse(AReponse) {}
  int32_t Afficher(bool AAfficher, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre,
                   TypeBoutonsMessage ABoutons, TControl*, bool, bool, TypeEmpilement, TypeOptionsMessage AOptions) override
  {
    // Each question becomes one string, text|title|gN|bN|htmlN, so a test can compare wording,
    // kind, buttons and HTML option at once.
    FQuestions.push_back(ATexte + "|" + ATitre + "|g" + std::to_string(AGenre) + "|b" + std::to_string(ValeurBoutonsMessage(ABoutons)) +
                         "|html" + std::to_string(AOptions.Contient(omHtml)));
    return FReponse;
  }
  int32_t AfficherAvecDelai(const std::string&, const std::string&, uint32_t, TypeGenreMessage, TypeBoutonsMessage, bool, TypeEmpilement,
                            TypeOptionsMessage) override
  {
    // Returns the prepared answer at once: the delay is not waited for and the question is not
    // recorded.
    return FReponse;
  }
  bool EstInteractif() override { return true; }
  int32_t FReponse;
  std::vector<std::string> FQuestions;
};

// Registered for the test's life; nil: no message service at all.
class TInscriptionMessages
{
public:
  // Headless mode is set even when AGestion is null; only the registration is skipped, and FPile
  // stays null.
  explicit TInscriptionMessages(IPtr<TGestionMessageEssai> AGestion)
  {
    InitialiserFenetres(bfHeadless);
    if (!AGestion)
      return;
    FPile = IPtr<TPileGestionMessageSimple>(Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(AGestion.get())));
    TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID},
                                                        IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(FPile.get())));
  }
  ~TInscriptionMessages()
  {
    // Removes the extension only if this object registered it, so the null case leaves the
    // dictionary alone.
    if (FPile)
      TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  }

private:
  IPtr<TPileGestionMessageSimple> FPile;
};

class TAttenteEssai : public TObjetInterfacable, public IAttente
{
  VN_CLASSE(TAttenteEssai, TObjetInterfacable, IAttente, IReveilThread)
public:
  // The time limit passed in is ignored: the loop ends only when EstFinie returns true, and the
  // condition is evaluated at least once.
  void Attendre(const IPtr<IConditionFinDAttente>& ACondition, int64_t) override
  {
    int64_t LDebut = TickMonotoneMs();
    for (;;) {
      {
        std::unique_lock L(FVerrou);
        // Wakes after 20 ms at the latest, or sooner on Reveiller. The flag keeps a wake-up that
        // arrives before the wait begins; the lock is released before the condition runs, so the
        // condition may itself call Reveiller.
        FReveil.wait_for(L, std::chrono::milliseconds(20), [this] { return FReveille; });
        FReveille = false;
      }
      // A main thread busy elsewhere, on purpose: it answers late.
      if (FRetardMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(FRetardMs));
      // A stop request does not leave the loop; it is only reported to the condition, which
      // decides. With FArretApresMs at 100, LArret turns true once 100 ms have passed; 0 requests
      // the stop from the first evaluation and a negative value never does.
      bool LArret = FArretApresMs >= 0 && TickMonotoneMs() - LDebut >= FArretApresMs;
      ++FEvaluations;
      if (ACondition->EstFinie(LArret, true))
        return;
    }
  }
  bool AttenteEnCours() override { return false; }
  void* DesactiverFenetres() override { return nullptr; }
  void ReactiverFenetres(void*) override {}
  void Reveiller(TObject*) override
  {
    {
      std::lock_guard L(FVerrou);
      FReveille = true;
      ++FReveils;
    }
    FReveil.notify_all();
  }
  void ActiverReveilSurInactiviteLongue() override {}
  void DesactiverReveilSurInactiviteLongue() override {}

  int FRetardMs = 0;
  int64_t FArretApresMs = -1;
  int FEvaluations = 0;
  // Atomic because Reveiller may run on several threads while a test reads the count; FEvaluations
  // is changed only by the thread inside Attendre.
  std::atomic<int> FReveils{0};

private:
  std::mutex FVerrou;
  std::condition_variable FReveil;
  bool FReveille = false;
};

// Records what it is given; answers a result with one success per mail.
class TMethodeEssai : public TObjetInterfacable, public IMethodeEnvoiEMail
{
  VN_CLASSE(TMethodeEssai, TObjetInterfacable, IMethodeEnvoiEMail)
public:
  // Answers synchronously and never calls ACallback. FCourriers holds only the latest batch,
  // whereas FAppels counts them all; three mails give three successes, and an empty batch gives a
  // result with none.
  IPtr<IResultat> Envoyer(const TypeCourriersSmtp& ACourriers, const IPtr<ICallbackEMail>& ACallback, bool APrioritaire) override
  {
    ++FAppels;
    FCourriers = ACourriers;
    FPrioritaire = APrioritaire;
    IPtr<TResultatEnvoiCourriersHtml> R(Creer<TResultatEnvoiCourriersHtml>());
    for (size_t I = 0; I < ACourriers.size(); ++I)
      R->AjouterSucces();
    return IPtr<IResultat>(static_cast<IResultat*>(R.get()));
  }
  TypeNomEtAdresseEMail GetExpediteurImpose() override { return FImpose; }
  bool EstUtilisable() override { return FUtilisable; }
  void DemanderInterruption(const std::string&) override {}
  void SetProgression(const IPtr<IProgression>&) override {}
  void SetTraceur(TCustomTraceur*) override {}

  int FAppels = 0;
  TypeCourriersSmtp FCourriers;
  bool FPrioritaire = false;
  bool FUtilisable = true;
  TypeNomEtAdresseEMail FImpose;
};

// Accepts any parameters and returns the same method each time, so a test that keeps its own
// pointer to the TMethodeEssai can read what was sent through it.
class TConstructeurEssai : public TConstructeurMethodeEnvoiEMail
{
  VN_CLASSE(TConstructeurEssai, TConstructeurMethodeEnvoiEMail)
public:
  explicit TConstructeurEssai(IPtr<TMethodeEssai> AMethode) : FMethode(std::move(AMethode)) {}
  bool Accepte(const TypeParametresSmtp&) override { return true; }
  IPtr<IMethodeEnvoiEMail> Construire(const TypeParametresSmtp&) override { return IPtr<IMethodeEnvoiEMail>(FMethode.get()); }
  IPtr<TMethodeEssai> FMethode;
};

// Keeps every result in order of arrival, which also shows how many times the end of a send was
// announced; the trace is dropped.
class TCallbackEMailEssai : public TObjetInterfacable, public ICallbackEMail
{
  VN_CLASSE(TCallbackEMailEssai, TObjetInterfacable, ICallbackEMail)
public:
  void SurFinEnvoi(const IPtr<IResultat>& AResultat, const std::string& ATrace) override { FResultats.push_back(AResultat); }
  std::vector<IPtr<IResultat>> FResultats;
};
}  // namespace envoi_essai
