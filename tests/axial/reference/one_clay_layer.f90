! Reference for the load-transfer curve file of a driven pile in one clay layer (property 1): the
! t-z table of its five curve points and its q-w tip curve, written with the file's own layouts,
! once in English units and once in SI units. The values are worked by hand:
!   English: layer from X = 0 to 600 in, FMAX = 5 psi given, TIPMAX = 90 psi, E50 = 0.01;
!     curve points at 0 (head), 0 (ground), 0.1, (0.1 + 600) / 2 and 599 in;
!     tip area 400 in2, tip diameter 24 in: Qmax = 36000 lb, w50 = 2 x 24 x 0.01 = 0.48 in.
!   SI: layer from X = 0 to 15 m, FMAX = 30 kPa given, TIPMAX = 800 kPa, c = 50 kPa, E50 = 0.01;
!     curve points at 0 (head), 0 (ground), 0.1, (0.1 + 15) / 2 and 15 - 1.0 m (the offsets are
!     in the length unit of the run, not converted); movements in metres (inches times 0.0254);
!     tip area 0.2827 m2, tip diameter 0.6 m: Qmax = 800 x 0.2827 = 226.16 kN,
!     w50 = 2 x 0.6 x 0.01 = 0.012 m.
!   Head and ground points carry 1e-6 of the stress unit, the layer points FMAX, clay shape.
! Run: gfortran one_clay_layer.f90 -o /tmp/one_clay_layer && /tmp/one_clay_layer
!      (writes one_clay_layer.txt and one_clay_layer_si.txt in the current folder)
program one_clay_layer
  implicit none
  open (10, file='one_clay_layer.txt', status='replace')
  call write_curve_file(10, 600d0, 5d0, 1d0, 90d0 * 400d0, 24d0, 'IN.', 'PSI', 'LBS')
  close (10)
  open (11, file='one_clay_layer_si.txt', status='replace')
  call write_curve_file(11, 15d0, 30d0, 0.0254d0, 800d0 * 0.2827d0, 0.6d0, ' M.', 'KPA', 'KN.')
  close (11)
contains
  subroutine write_curve_file(u, bottom, fmax_layer, zscale, qmax, tip_diameter, lu, su, fu)
    integer, intent(in) :: u
    double precision, intent(in) :: bottom, fmax_layer, zscale, qmax, tip_diameter
    character(len=3), intent(in) :: lu, su, fu
    double precision :: dep(5), fmax(5), ratio(9), zin(9), w(0:9), q(0:9), w50
    integer :: k, j
    ratio = (/0.18d0, 0.38d0, 0.79d0, 0.97d0, 1.0d0, 0.97d0, 0.93d0, 0.93d0, 0.93d0/)
    zin = (/0.01d0, 0.02d0, 0.04d0, 0.06d0, 0.08d0, 0.12d0, 0.16d0, 0.5d0, 10.0d0/)
    dep = (/0d0, 0d0, 0.1d0, (0.1d0 + bottom) / 2d0, bottom - 1d0/)
    fmax = (/1d-6, 1d-6, fmax_layer, fmax_layer, fmax_layer/)
    write (u, "(/,/,5X,'T-Z CURVES, PILE PROPERTY:',I3,/)") 1
    write (u, "(10X,'CURVE',3X,'N. POINTS',5X,'DEPTH',11X,'T Value',9X,'Z Value')")
    write (u, "(10X,5X,3X,9X,5X,'(',A3,')',12X,'(',A3,')',11X,'(',A3,')')") lu, su, lu
    do k = 1, 5
      write (u, "(8X,I5,I11,E16.4)") k, 10, dep(k)
      write (u, "(40X,E17.4,E16.4)") 0d0, 0d0
      do j = 1, 9
        write (u, "(40X,E17.4,E16.4)") ratio(j) * fmax(k), zin(j) * zscale
      end do
    end do
    w50 = 2d0 * tip_diameter * 0.01d0
    w(0) = 0d0
    q(0) = 0d0
    do j = 1, 7
      w(j) = j * w50 / 2d0
      q(j) = 0.5d0 * qmax * sqrt(w(j) / w50)
    end do
    w(8) = 4d0 * w50
    q(8) = qmax
    w(9) = 40d0 * w50
    q(9) = qmax
    write (u, "(/,5X,'Q-W CURVE, PILE PROPERTY:',I3,/)") 1
    write (u, "(9X,'Q Value',12X,'W Value')")
    write (u, "(10X,'(',A3,')',14X,'(',A3,')')") fu, lu
    do j = 0, 9
      write (u, "(E18.4,E19.4)") q(j), w(j)
    end do
  end subroutine write_curve_file
end program one_clay_layer
