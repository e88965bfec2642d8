-- The export template Plantilla.access: one table per topic of the database export, with
-- the topic's column names. A plain SQLite file that any SQLite tool opens: no password,
-- no collation or function of the program. The export only appends rows.

-- Stays of animals in groups that overlap the period.
CREATE TABLE Grupo (
    Nombre TEXT,
    Grupo TEXT,
    FechaEntrada DATE,
    FechaSalida DATE
);

-- Females pregnant at their last palpation, with the service that led to it.
CREATE TABLE HembraPrenada (
    Nombre TEXT,
    FechaServicio DATE,
    TipoServicio TEXT,
    DiasPrenez INTEGER,
    MadreGenetica TEXT,
    PadreGenetico TEXT
);

CREATE TABLE Palpacion (
    Nombre TEXT,
    FechaPalpacion DATE,
    DiasPrenez INTEGER,
    HallazgoOvarico TEXT,
    HallazgoUtero TEXT,
    HallazgoCervix TEXT,
    HallazgoSecrecion TEXT
);

-- Calvings with the breeds of the mother, the sire, the calf and the recipient; the
-- PorcentajeRaza columns hold shares between 0 and 1.
CREATE TABLE Parto (
    FechaParto DATE,
    ObservacionParto TEXT,
    NombreMadreGenetica TEXT,
    MadreGeneticaRaza1 TEXT, MadreGeneticaPorcentajeRaza1 DOUBLE,
    MadreGeneticaRaza2 TEXT, MadreGeneticaPorcentajeRaza2 DOUBLE,
    MadreGeneticaRaza3 TEXT, MadreGeneticaPorcentajeRaza3 DOUBLE,
    MadreGeneticaRaza4 TEXT, MadreGeneticaPorcentajeRaza4 DOUBLE,
    NombrePadre TEXT,
    PadreRaza1 TEXT, PadrePorcentajeRaza1 DOUBLE,
    PadreRaza2 TEXT, PadrePorcentajeRaza2 DOUBLE,
    PadreRaza3 TEXT, PadrePorcentajeRaza3 DOUBLE,
    PadreRaza4 TEXT, PadrePorcentajeRaza4 DOUBLE,
    NombreCria TEXT,
    CriaRaza1 TEXT, CriaPorcentajeRaza1 DOUBLE,
    CriaRaza2 TEXT, CriaPorcentajeRaza2 DOUBLE,
    CriaRaza3 TEXT, CriaPorcentajeRaza3 DOUBLE,
    CriaRaza4 TEXT, CriaPorcentajeRaza4 DOUBLE,
    NombreMadreReceptora TEXT,
    MadreReceptoraRaza1 TEXT, MadreReceptoraPorcentajeRaza1 DOUBLE,
    MadreReceptoraRaza2 TEXT, MadreReceptoraPorcentajeRaza2 DOUBLE,
    MadreReceptoraRaza3 TEXT, MadreReceptoraPorcentajeRaza3 DOUBLE,
    MadreReceptoraRaza4 TEXT, MadreReceptoraPorcentajeRaza4 DOUBLE
);

-- The animals on the farm during the period.
CREATE TABLE Poblacion (
    Nombre TEXT,
    SexoAnimal TEXT,
    FechaNacimiento DATE,
    FechaIngresoSistema DATE,
    FechaIngresoGranja DATE,
    MotivoEntrada TEXT,
    FechaSalida DATE,
    MotivoSalida TEXT,
    FechaDestete DATE,
    Raza1 TEXT, PorcentajeRaza1 DOUBLE,
    Raza2 TEXT, PorcentajeRaza2 DOUBLE,
    Raza3 TEXT, PorcentajeRaza3 DOUBLE,
    Raza4 TEXT, PorcentajeRaza4 DOUBLE,
    NumeroMicrochip TEXT,
    NumeroPartos INTEGER,
    Padre TEXT,
    MadreGenetica TEXT,
    MadreReceptora TEXT
);

-- Services confirmed pregnant that ended in a calving or an abortion.
CREATE TABLE Precocidad (
    MadreGenetica TEXT,
    MadreReceptora TEXT,
    Padre TEXT,
    FechaConcepcion DATE,
    FechaParto DATE,
    FechaAborto DATE,
    Cria TEXT
);

CREATE TABLE ProduccionCarne (
    Nombre TEXT,
    FechaPesaje DATE,
    Peso DOUBLE,
    Condicion DOUBLE
);

-- Grazing stays; Rotacion is the paddock's name.
CREATE TABLE Rotacion (
    Nombre TEXT,
    Rotacion TEXT,
    FechaEntrada DATE,
    FechaSalida DATE
);

-- Curative and preventive treatments; Tipo says which.
CREATE TABLE Salud (
    FechaTratamiento DATE,
    Nombre TEXT,
    Tratamiento TEXT,
    Tipo TEXT,
    Valor DOUBLE
);

CREATE TABLE Servicio (
    Nombre TEXT,
    TipoServicio TEXT,
    Fecha DATE,
    Empleado TEXT,
    Toro TEXT,
    Observaciones TEXT
);

-- EsPrimero: -1 the first milking of a lactation, 0 otherwise.
CREATE TABLE ControlLechero (
    Nombre TEXT,
    Fecha DATE,
    Litros DOUBLE,
    EsPrimero BOOLEAN,
    DuracionOrdeno DOUBLE,
    CantidadComida DOUBLE
);
