/*
 * Connects objects to serialisation formats: an object's basic interface is handed to the
 * operations of the format asked for. A null object, or one without that interface, moves no
 * bytes, so writer and reader must agree on it. The base format only raises, naming the requested
 * format's class, or its own without one.
 */
#include "CommunProduits/Serialisation/Serialisation.h"

void TClasseFormatSerialisation::SerialiserObjet(TObject* AObjet, IFormatter* AFormateur) const
{
  IPtr<IInterface> LInstance;
  if (AObjet && AObjet->GetInterface(IInterface::IID, LInstance.Sortie()))
    Serialiser(LInstance.get(), AFormateur);
}

void TClasseFormatSerialisation::DeserialiserObjet(TObject* AObjet, IFormatter* AFormateur) const
{
  IPtr<IInterface> LInstance;
  if (AObjet && AObjet->GetInterface(IInterface::IID, LInstance.Sortie()))
    Deserialiser(LInstance.get(), AFormateur);
}

void TCustomFormatSerialisation::Serialiser(TypeClasseFormatSerialisation AFormat, IInterface*, IFormatter*)
{
  throw EAbstractError(Format(Systeme_RS_ClasseNonInstanciable_S, {AFormat ? AFormat->ClassName() : ClasseStatique().ClassName()}));
}

void TCustomFormatSerialisation::Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface*, IFormatter*)
{
  throw EAbstractError(Format(Systeme_RS_ClasseNonInstanciable_S, {AFormat ? AFormat->ClassName() : ClasseStatique().ClassName()}));
}
