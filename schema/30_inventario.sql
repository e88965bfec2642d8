-- Supplies stock (kardex): counts, entries and exits of the supply items
-- (ListaElementos), and the minimum-stock alert: the levels, the recipients and the
-- log of alert mails. {{GUID}} and {{AHORA}} are expanded by mkplantilla.

-- Counts: how much of an item the farm held on a day and what that stock was worth.
-- Several counts of one item on one day add up.
CREATE TABLE InventarioKardex (
    IDInventarioKardex INTEGER PRIMARY KEY AUTOINCREMENT,
    Fecha DATE,
    IDElemento INTEGER,
    Cantidad DOUBLE,                        -- an opening count may be negative
    Valor DOUBLE,                           -- value of the whole quantity
    Observaciones VARCHAR(255),
    Usuario VARCHAR(50),
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidKardexInventario TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_InventarioKardex_Elemento ON InventarioKardex (IDElemento, Fecha);

-- Entries: receipts of an item. ValorUnitario is the value of the whole line.
CREATE TABLE EntradasKardex (
    IDEntrada INTEGER PRIMARY KEY AUTOINCREMENT,
    IDElemento INTEGER,
    Fecha DATE,
    Proveedor VARCHAR(255),
    IDProveedor INTEGER,
    Factura VARCHAR(50),
    IDMotivoCompraKardex INTEGER,
    Cantidad DOUBLE,
    ValorUnitario CURRENCY,
    Restante INTEGER DEFAULT 0,
    Usuario VARCHAR(50),
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidKardexEntrada TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_EntradasKardex_Elemento ON EntradasKardex (IDElemento, Fecha);

-- Exits: issues of an item (treatments, labours, transfers, the issue screen).
CREATE TABLE SalidasKardex (
    IDSalida INTEGER PRIMARY KEY AUTOINCREMENT,
    IDElemento INTEGER DEFAULT 0,
    Fecha DATE,
    Motivo VARCHAR(255),
    Cantidad DOUBLE,
    Valor CURRENCY,
    IDMotivoSalidaKardex INTEGER,
    IDListaCuentasKardex INTEGER,
    IDAnimal INTEGER DEFAULT 0,
    Usuario VARCHAR(50),
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidKardexSalida TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_SalidasKardex_Elemento ON SalidasKardex (IDElemento, Fecha);

-- Minimum stock of an item; several rows of one item act as levels.
CREATE TABLE LimiteElemento (
    IDLimiteElemento INTEGER PRIMARY KEY AUTOINCREMENT,
    IDElemento INTEGER,
    CantidadMinima DOUBLE,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidLimiteElemento TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Recipients of the minimum-stock alert.
CREATE TABLE ListaCorreo (
    IDCorreo INTEGER PRIMARY KEY AUTOINCREMENT,
    Correo VARCHAR(255),
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidListaCorreo TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Log of alert attempts by limit: Enviado -1 went out, 0 pending. TipoCorreo 0 is the
-- minimum-stock alert. Fecha is the day only.
CREATE TABLE CorreoEnviado (
    IDCorreoEnviado INTEGER PRIMARY KEY AUTOINCREMENT,
    IDLimiteElemento INTEGER,
    Fecha DATE,
    TipoCorreo INTEGER DEFAULT 0,
    Enviado BOOLEAN DEFAULT 0,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidCorreoEnviado TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_CorreoEnviado_Limite ON CorreoEnviado (IDLimiteElemento, Fecha);

-- Suppliers of the supplies inventory.
CREATE TABLE Proveedores (
    IDProveedores INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(255) COLLATE NOCASE_ES,
    Telefono VARCHAR(50),
    Direccion VARCHAR(255),
    Mail VARCHAR(255),
    Contacto VARCHAR(255),
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidProveedores TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- The months that hold supply counts, newest first: the first row is the last monthly
-- closing, before whose first day supply movements are closed.
CREATE VIEW cns_InventarioKardexAnioMes AS
SELECT DISTINCT CAST(strftime('%Y', Fecha) AS INTEGER) AS Anio, CAST(strftime('%m', Fecha) AS INTEGER) AS Mes
FROM InventarioKardex
WHERE Fecha IS NOT NULL
ORDER BY Anio DESC, Mes DESC;
